/*
 * Builds the phone as a tree of UI objects and fills in the fields of its controller on the way.
 * The vehicle templates, the call channel and the outfit come first, then the canvas, the screens
 * and their content. Clicks are bound to controller methods by name, with an index or number where
 * the method needs to know the item. That index is the item's position in its table, so the order
 * of the tables ties together buttons, prices, previews and orders.
 */
#include "scenes/openworld/PhoneBuilder.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/events/GameEventListenerVornicEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/phone/MobilePhoneController.h"
#include "game/gameplay/phone/PlayerOutfit.h"
#include "platform/fx/ShineEffect.h"
#include "scenes/SceneChannels.h"
#include "scenes/openworld/PhoneShopItems.h"
#include "scenes/openworld/VehiclesBuilder.h"

namespace {

using Phone = MobilePhoneController;

// Used twice: buildShop gives the list buttons the unselected look, and buildPhone hands both
// names to the controller, so the starting look matches the name the controller holds.
constexpr const char* kSelectedSprite = "vehSelected";
constexpr const char* kUnselectedSprite = "vehUnSelected";

// One clothing category of the shop: its items in list order, each with its price.
struct ClothingItem {
    const char* name;
    int price;
};
// One row of the clothes shop as data. The pointers to members say which lists and which label of
// the phone the row fills, so a single loop in buildClothes can serve different categories.
struct ClothingCategory {
    const char* title;
    // Names the category's objects: "HoodieSample2", its "HoodieLock2", the "HoodiePriceText".
    const char* key;
    // The phone method called when a sample is clicked. It is bound by its text, so renaming the
    // method means changing the string here too.
    const char* method;
    // The number sent for the first item; later items count up from it.
    int firstNumber;
    std::vector<ClothingItem> items;
    // Pointers to members, not to data, so the table can be made without a phone; buildClothes
    // applies them to the phone it is given.
    std::vector<ot::Ref<ot::Image>> Phone::*samples;
    std::vector<int> Phone::*prices;
    ot::Ref<ot::Text> Phone::*priceText;
};

// Body and Trousers count from 1, the other three categories from 0. Item order fixes both the
// number a click sends and the position in the phone's lists, so inserting an item in the middle
// renumbers those after it.
std::vector<ClothingCategory> clothingCategories() {
    return {
        {"Body",
         "Body",
         "bodyTypeSample",
         1,
         {{"Slim", 0}, {"Athletic", 150}, {"Broad", 250}, {"Heavy", 400}},
         &Phone::BodyTypeSamplesImgs,
         &Phone::BodyTypeSamplesPrices,
         &Phone::BodyTypePurchaseText},
        {"Trousers",
         "Trousers",
         "trouserTypeSample",
         1,
         {{"Jeans", 0}, {"Cargo", 120}, {"Track", 180}, {"Leather", 350}},
         &Phone::TrouserTypeSamplesImgs,
         &Phone::TrouserTypeSamplesPrices,
         &Phone::TrouserTypePurchaseText},
        {"Tank Top",
         "TankTop",
         "tankTypeSample",
         0,
         {{"White Tank", 0}, {"Black Tank", 80}, {"Striped Tank", 140}, {"Camo Tank", 200}},
         &Phone::TankTopTypeSamplesImgs,
         &Phone::TankTopTypeSamplesPrices,
         &Phone::TankTopTypePurchaseText},
        {"Hoodie",
         "Hoodie",
         "hoodieTypeSample",
         0,
         {{"No Hoodie", 0}, {"Grey Hoodie", 220}, {"Red Hoodie", 0}, {"Gold Hoodie", 900}},
         &Phone::HoodieTypeSamplesImgs,
         &Phone::HoodieTypeSamplesPrices,
         &Phone::HoodieTypePurchaseText},
        {"Hat",
         "Hat",
         "hatTypeSample",
         0,
         {{"No Hat", 0}, {"Cap", 60}, {"Beanie", 90}, {"Cowboy Hat", 300}, {"Bandana", 0}},
         &Phone::HatTypeSamplesImgs,
         &Phone::HatTypeSamplesPrices,
         &Phone::HatTypePurchaseText},
    };
}

// Makes a titled screen under the phone's body and returns it switched off, so building the phone
// shows none of them. The caller fills it while it is inactive.
ot::GameObject& screen(ot::Engine& engine, ot::GameObject& phoneBody, const char* name, const char* title,
                       Phone& phone) {
    ot::GameObject& s = engine.createObject(name, &phoneBody);
    ot::Widgets::label(engine, "Title", s, title);
    // The std::string makes this compare the text; two plain char pointers would be compared by
    // address. The home screen gets no Back button because Back leads to it.
    if (std::string(name) != "HomeScreen") {
        ot::Widgets::button(engine, "BackButton", s, "Back").onClick.wire(phone, "showHomeScreen");
    }
    s.setActive(false);
    return s;
}

void buildHome(ot::Engine& engine, ot::GameObject& home, Phone& phone) {
    const std::pair<const char*, const char*> apps[] = {
        {"Dial", "showTouchPadScreen"},
        {"Cars", "showCarsScreen"},
        {"Bikes", "showBikeScreen"},
        {"Guns", "showGunsScreen"},
        {"AI", "showAIScreen"},
        {"Help", "showHelpScreen"},
        {"Clothes", "showPlayerCosmeticsScreen"},
    };
    // The caption also names the object, "Cars" giving "CarsApp", so two equal captions would give
    // two objects the same name.
    for (const auto& [caption, method] : apps) {
        ot::Widgets::button(engine, std::string(caption) + "App", home, caption).onClick.wire(phone, method);
    }
}

void buildDialPad(ot::Engine& engine, ot::GameObject& pad, Phone& phone) {
    phone.inputText = &ot::Widgets::label(engine, "DialNumber", pad);
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string d = std::to_string(digit);
        // The digit is bound as text, so the phone receives "0" and not the number 0.
        ot::Widgets::button(engine, "Digit" + d, pad, d).onClick.wire(phone, "setTextToInputField", d);
    }
    ot::Widgets::button(engine, "CallButton", pad, "Call").onClick.wire(phone, "callFromPhone");
}

// The list of one shop and its detail panel: a list button per item (its look, its shine, its
// price label) and, in the panel, the item's preview with its order button.
template <std::size_t N>
void buildShop(ot::Engine& engine, ot::GameObject& list, ot::GameObject& panel, const char* kind,
               const std::array<PhoneShopItem, N>& items, const char* openMethod, const char* orderMethod,
               std::vector<Phone::ObjPriceClass>& prices, std::vector<ot::Ref<ot::GameObject>>& previews,
               Phone& phone) {
    // Position i links the price entry, the preview and the index sent by both buttons, so the two
    // lists must be filled once, in table order. For cars, i = 1 makes "Car1Button" and
    // "Car1Preview" with the price 2500, and both clicks send 1.
    for (std::size_t i = 0; i < N; ++i) {
        const int index = static_cast<int>(i);
        ot::GameObject& button = engine.createObject(phoneOrderName(kind, i) + "Button", &list);
        ot::Image& look = button.addComponent<ot::Image>();
        look.setSprite(kUnselectedSprite);
        ot::Widgets::makeButton(engine, button, items[i].name).onClick.wire(phone, openMethod, index);
        engine.createObject("Shine", &button).addComponent<ot::ShineEffect>().setEnabled(false);
        ot::Text& price = ot::Widgets::label(engine, phoneOrderName(kind, i) + "Price", button);
        // Keeps the button's image and price label within the phone's reach; the label has been
        // made without text, so its wording is left to the phone.
        prices.push_back({&look, &price, items[i].price});

        ot::GameObject& preview = engine.createObject(phoneOrderName(kind, i) + "Preview", &panel);
        ot::Widgets::label(engine, "Name", preview, items[i].name);
        ot::Widgets::button(engine, "OrderButton", preview, "Order").onClick.wire(phone, orderMethod, index);
        // The previews of one kind share a panel, so they start hidden; otherwise they would show
        // on top of each other.
        preview.setActive(false);
        previews.push_back(&preview);
    }
}

// The panel starts with an x scale of 0: it is active but has no width, and it shows only once x
// is scaled up.
ot::GameObject& detailPanel(ot::Engine& engine, ot::GameObject& parent, const char* name) {
    ot::GameObject& panel = engine.createObject(name, &parent);
    panel.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    return panel;
}

void buildClothes(ot::Engine& engine, ot::GameObject& clothes, Phone& phone) {
    // The temporary table lives until the loop ends, so the references into it hold. The method
    // names are string literals and outlive it.
    for (const ClothingCategory& category : clothingCategories()) {
        const std::string key = category.key;
        ot::GameObject& row = engine.createObject(key + "Samples", &clothes);
        ot::Widgets::label(engine, "Title", row, category.title);
        for (std::size_t p = 0; p < category.items.size(); ++p) {
            // The number sent and the position can differ: "Track" is at p = 2 and sends 3, while
            // "Beanie", also at p = 2, sends 2. Object names and list positions use p.
            const int number = static_cast<int>(p) + category.firstNumber;
            const std::string at = std::to_string(p);
            ot::Button& sample = ot::Widgets::button(engine, key + "Sample" + at, row, category.items[p].name);
            sample.onClick.wire(phone, category.method, number);
            // Child 1: shown while the item is not owned.
            ot::GameObject& lock = engine.createObject(key + "Lock" + at, &sample.gameObject());
            // Picture and text both hang on the lock object, so switching it off hides them
            // together. Creating another child on the sample before the lock would change the
            // lock's child index.
            lock.addComponent<ot::Image>().setSprite("lock");
            ot::Widgets::label(engine, "LockText", lock, "locked");
            (phone.*category.samples).push_back(sample.gameObject().getComponent<ot::Image>());
            (phone.*category.prices).push_back(category.items[p].price);
        }
        ot::GameObject& pricePanel = engine.createObject(key + "PricePanel", &row);
        // Writes to the member the category names: for "Hat" this sets phone.HatTypePurchaseText.
        phone.*category.priceText = &ot::Widgets::label(engine, key + "PriceText", pricePanel);
    }
    ot::GameObject& flip = ot::Widgets::button(engine, "HatFlipButton", clothes, "Flip Hat").gameObject();
    // The click sends true each time, so which way the hat turns next is not decided by the
    // button.
    flip.getComponent<ot::Button>()->onClick.wire(phone, "hatFlipButtonClick", true);
    phone.HatFlipButtonImg = flip.getComponent<ot::Image>();
    ot::GameObject& total = engine.createObject("TotalPricePanel", &clothes);
    phone.totalPriceText = &ot::Widgets::label(engine, "TotalPriceText", total);
    ot::Widgets::button(engine, "DoneButton", clothes, "Done")
        .onClick.wire(phone, "afterModificationBackToPlayerCosmeticsScreen");
    ot::Widgets::button(engine, "BuyOutfitButton", clothes, "Buy Outfit").onClick.wire(phone, "purchaseNewCosmetics");
}

// The phone's screen fields are set before the content builders run, because those take the stored
// object.
void buildScreens(ot::Engine& engine, ot::GameObject& body, Phone& phone) {
    phone.homeScreen = &screen(engine, body, "HomeScreen", "Phone", phone);
    buildHome(engine, *phone.homeScreen, phone);
    phone.TouchPadScreen = &screen(engine, body, "TouchPadScreen", "Dial", phone);
    buildDialPad(engine, *phone.TouchPadScreen, phone);
    phone.carsScreen = &screen(engine, body, "CarsScreen", "Cars", phone);
    phone.bikesScreen = &screen(engine, body, "BikesScreen", "Bikes", phone);
    phone.gunsScreen = &screen(engine, body, "GunsScreen", "Guns", phone);
    phone.aiScreen = &screen(engine, body, "AIScreen", "AI", phone);
    ot::Widgets::label(engine, "AIText", *phone.aiScreen,
                       "Your assistant listens: call 0000 for a car, 1111 for a bike.");
    phone.helpScreen = &screen(engine, body, "HelpScreen", "Help", phone);
    ot::Widgets::label(engine, "HelpText", *phone.helpScreen,
                       "Pick a shop, tap an item to see it, then Order. Cars and bikes are yours for good; "
                       "guns are paid at every order.");
    phone.playerCosmeticScreen = &screen(engine, body, "PlayerCosmeticScreen", "Clothes", phone);
    buildClothes(engine, *phone.playerCosmeticScreen, phone);

    // A sibling of the screens, not a child of one, so hiding a shop's list does not by itself
    // hide the item's details. The detail panels must exist before buildShop puts previews into
    // them.
    ot::GameObject& second = engine.createObject("SecondMobile", &body);
    phone.carDetailsObjOfSecondMbl = &detailPanel(engine, second, "CarDetails");
    phone.bikeDetailsObjOfSecondMbl = &detailPanel(engine, second, "BikeDetails");
    phone.gunDetailsObjOfSecondMbl = &detailPanel(engine, second, "GunDetails");
    // Table, method names and lists must all be of one kind. The three kinds share the same types,
    // so the compiler would accept a mix.
    buildShop(engine, *phone.carsScreen, *phone.carDetailsObjOfSecondMbl, "Car", kPhoneCars, "showSecondMobileOfCars",
              "createCar", phone.carPricesList, phone.allCarsObjects, phone);
    buildShop(engine, *phone.bikesScreen, *phone.bikeDetailsObjOfSecondMbl, "Bike", kPhoneBikes,
              "showSecondMobileOfBikes", "createBike", phone.bikePricesList, phone.allBikesObjects, phone);
    buildShop(engine, *phone.gunsScreen, *phone.gunDetailsObjOfSecondMbl, "Gun", kPhoneGuns, "showSecondMobileOfGuns",
              "createGun", phone.gunsPricesList, phone.allGunsObjects, phone);
}

// A ring for every call and order the phone makes.
void buildCallListener(ot::Engine& engine, GameEvent& call) {
    // The ringer is an object of its own outside the phone, so closing the phone does not switch
    // its sound source off.
    ot::GameObject& ringer = engine.createObject("PhoneRinger");
    auto& ring = ringer.addComponent<ot::AudioSource>();
    ring.setClip("phoneRing");
    SceneChannels::listen(ringer, call).toInvokeOnRaise.wire(ring, "play");
}

}  // namespace

void buildPhone(ot::Engine& engine, GameController& hub) {
    // Found by search, so the UIManager has to exist before this runs.
    auto* controls = engine.findObjectOfType<UIManager>();
    buildVehicleTemplates(engine, hub, controls);

    GameEvent& call = SceneChannels::channel(engine, "MobileCallEvent");
    buildCallListener(engine, call);
    auto& outfit = engine.createObject("PlayerOutfit").addComponent<PlayerOutfit>();

    ot::GameObject& root = engine.createObject("MobilePhoneCanvas");
    auto& canvas = root.addComponent<ot::Canvas>();
    canvas.setEnabled(false);
    // The controller sits on the root, which stays active; opening and closing switch only the
    // canvas component and the body below it.
    auto& phone = root.addComponent<Phone>();
    phone.canvasMain = &canvas;
    phone.MobileCallEvent = &call;
    phone.vehSelectedImg = kSelectedSprite;
    phone.vehUnSelectedImg = kUnselectedSprite;

    ot::GameObject& body = engine.createObject("MobilePhone", &root);
    buildScreens(engine, body, phone);
    body.setActive(false);
    // Canvas and body are switched as a pair, since either one being off keeps the phone hidden.
    // Hiding is wired in the reverse order.
    phone.onMobileShowEvent.wire(canvas, "setEnabled", true);
    phone.onMobileShowEvent.wire(body, "setActive", true);
    phone.onMobileHideEvent.wire(body, "setActive", false);
    phone.onMobileHideEvent.wire(canvas, "setEnabled", false);
    // The outfit hears of a purchase through this event, so the phone is given no pointer to it
    // here.
    phone.onPurchaseSucessFullEvent.wire(outfit, "showStoredOutfit");
}
