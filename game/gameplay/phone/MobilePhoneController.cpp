/*
 * Runs the in-game phone: one screen at a time, the car, bike and gun shops with their detail
 * panel, a dial pad and the clothes shop. Buttons reach the screen methods, which close what was
 * open before showing their own object. A shop order goes from the price lists through the cash
 * wallet to the hub that places the item, then raises the call event and hides the phone. Clothes
 * differ: samples change choices and prices in memory, and the purchase writes them to the
 * preferences. Ownership lives in those preferences, and awake has to mark the first items before
 * start reads them.
 */
#include "game/gameplay/phone/MobilePhoneController.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hub/MMAllFeedBacksManager.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "platform/fx/ShineEffect.h"

namespace {

void playNotification() { MMAllFeedBacksManager::playFeedback("notificationSound"); }

// Gives the object that holds a label, which is the panel the clothes code switches on and off
// around its price. A missing label or one without a parent gives null, so callers test the
// result.
ot::GameObject* parentOf(const ot::Ref<ot::Text>& text) {
    if (!text) return nullptr;
    ot::Transform* parent = text->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

void setShine(const ot::Image& button, bool on) {
    if (auto* shine = button.gameObject().getComponentInChildren<ot::ShineEffect>(true)) shine->setEnabled(on);
}

std::string priceLabel(int price) { return std::to_string(price) + "$"; }

}  // namespace

void MobilePhoneController::registerMethods(ot::ClassInfo& cls) {
    // The strings are the names the methods are called by. callFromPhone starts hideMobile through
    // its string, so the two places have to change together.
    cls.method("showMobile", &MobilePhoneController::showMobile);
    cls.method("hideMobile", &MobilePhoneController::hideMobile);
    cls.method("showHomeScreen", &MobilePhoneController::showHomeScreen);
    cls.method("showTouchPadScreen", &MobilePhoneController::showTouchPadScreen);
    cls.method("showCarsScreen", &MobilePhoneController::showCarsScreen);
    cls.method("showBikeScreen", &MobilePhoneController::showBikeScreen);
    cls.method("showGunsScreen", &MobilePhoneController::showGunsScreen);
    cls.method("showAIScreen", &MobilePhoneController::showAIScreen);
    cls.method("showHelpScreen", &MobilePhoneController::showHelpScreen);
    cls.method("disableAllScreens", &MobilePhoneController::disableAllScreens);
    cls.method("showSecondMobileOfCars", &MobilePhoneController::showSecondMobileOfCars);
    cls.method("showSecondMobileOfBikes", &MobilePhoneController::showSecondMobileOfBikes);
    cls.method("showSecondMobileOfGuns", &MobilePhoneController::showSecondMobileOfGuns);
    cls.method("resetSecondMobileThings", &MobilePhoneController::resetSecondMobileThings);
    cls.method("setCanvasRenderModeToCamera", &MobilePhoneController::setCanvasRenderModeToCamera);
    cls.method("updatePriceTexts", &MobilePhoneController::updatePriceTexts);
    cls.method("createCar", &MobilePhoneController::createCar);
    cls.method("createBike", &MobilePhoneController::createBike);
    cls.method("createGun", &MobilePhoneController::createGun);
    cls.method("setTextToInputField", &MobilePhoneController::setTextToInputField);
    cls.method("callFromPhone", &MobilePhoneController::callFromPhone);
    cls.method("showPlayerCosmeticsScreen", &MobilePhoneController::showPlayerCosmeticsScreen);
    cls.method("setSavedVaulesToCosmentics", &MobilePhoneController::setSavedVaulesToCosmentics);
    cls.method("bodyTypeSample", &MobilePhoneController::bodyTypeSample);
    cls.method("trouserTypeSample", &MobilePhoneController::trouserTypeSample);
    cls.method("tankTypeSample", &MobilePhoneController::tankTypeSample);
    cls.method("hoodieTypeSample", &MobilePhoneController::hoodieTypeSample);
    cls.method("hatTypeSample", &MobilePhoneController::hatTypeSample);
    cls.method("afterModificationBackToPlayerCosmeticsScreen",
               &MobilePhoneController::afterModificationBackToPlayerCosmeticsScreen);
    cls.method("purchaseNewCosmetics", &MobilePhoneController::purchaseNewCosmetics);
    cls.method("hatFlipButtonClick", &MobilePhoneController::hatFlipButtonClick);
}

// The first item of every category is always owned.
void MobilePhoneController::awake() {
    instance = this;
    ot::PreferenceStore& prefs = engine().prefs();
    // The key is the category's word plus a position in its list, not the item's number. Bodies
    // are numbered from 1, so body 1 is stored as "bodyType0", and chooseSample and the lock
    // markers build the same key.
    for (const Category& c : categories()) prefs.setInt(std::string(c.keyWord) + "0", 1);
}

// Restoring here gives the choices, prices and markers usable values before the clothes screen is
// first opened.
void MobilePhoneController::start() { setSavedVaulesToCosmentics(); }

// ---- opening, closing, screens -------------------------------------------------------------

void MobilePhoneController::setMobileButtons(bool open) {
    UIManager* controls = UIManager::instance.get();
    if (!controls) {
        ot::Log::warning(*this, "no UIManager; the phone buttons stay as they are");
        return;
    }
    setActiveIfSet(controls->mobileShowButton, !open);
    setActiveIfSet(controls->mobileHideButton, open);
}

void MobilePhoneController::showMobile() {
    playNotification();
    setMobileButtons(true);
    onMobileShowEvent.invoke();
    // hideMobile does not switch the screens off itself, so opening goes through the home screen
    // to drop whatever was showing and to close a detail panel left open.
    showHomeScreen();
}

void MobilePhoneController::hideMobile() {
    setCanvasRenderModeToCamera(false);
    playNotification();
    setMobileButtons(false);
    onMobileHideEvent.invoke();
}

// The order matters in one place: the screens go off before the wanted one goes on, or it would be
// switched off again. A caller that passes false for resetPanels leaves an open detail panel and
// its record in openDetail_ as they are.
void MobilePhoneController::switchScreen(const ot::Ref<ot::GameObject>& screen, bool resetPanels, bool refreshLabels) {
    playNotification();
    if (resetPanels) resetSecondMobileThings();
    if (refreshLabels) updatePriceTexts();
    disableAllScreens();
    setActiveIfSet(screen, true);
}

void MobilePhoneController::showHomeScreen() { switchScreen(homeScreen, true, false); }
void MobilePhoneController::showTouchPadScreen() { switchScreen(TouchPadScreen, false, false); }
void MobilePhoneController::showCarsScreen() { switchScreen(carsScreen, true, true); }
void MobilePhoneController::showBikeScreen() { switchScreen(bikesScreen, true, true); }
void MobilePhoneController::showGunsScreen() { switchScreen(gunsScreen, true, true); }
void MobilePhoneController::showAIScreen() { switchScreen(aiScreen, false, false); }
void MobilePhoneController::showHelpScreen() { switchScreen(helpScreen, false, false); }

void MobilePhoneController::disableAllScreens() {
    // A new screen has to be added to this list. One that is not in it would stay visible
    // underneath the next screen shown.
    for (const auto* screen : {&homeScreen, &TouchPadScreen, &carsScreen, &bikesScreen, &gunsScreen, &aiScreen,
                               &helpScreen, &playerCosmeticScreen}) {
        setActiveIfSet(*screen, false);
    }
    // The dial pad is emptied with the screens, so digits typed earlier do not join the next
    // number after a change of screen.
    if (ot::Text* field = inputText.get()) field->setText({});
}

// ---- shops -------------------------------------------------------------------------------

std::vector<MobilePhoneController::ObjPriceClass>& MobilePhoneController::pricesOf(Shop shop) {
    // The item number indexes both the price list and the preview list of a shop, so the two have
    // to keep the same order. Guns are the fallback in these three lookups, and a new shop would
    // need its own branch in each.
    return shop == Shop::Cars ? carPricesList : shop == Shop::Bikes ? bikePricesList : gunsPricesList;
}

std::vector<ot::Ref<ot::GameObject>>& MobilePhoneController::previewsOf(Shop shop) {
    return shop == Shop::Cars ? allCarsObjects : shop == Shop::Bikes ? allBikesObjects : allGunsObjects;
}

ot::Ref<ot::GameObject>& MobilePhoneController::panelOf(Shop shop) {
    return shop == Shop::Cars    ? carDetailsObjOfSecondMbl
           : shop == Shop::Bikes ? bikeDetailsObjOfSecondMbl
                                 : gunDetailsObjOfSecondMbl;
}

void MobilePhoneController::setCanvasRenderModeToCamera(bool val) {
    if (ot::Canvas* canvas = canvasMain.get()) {
        canvas->setCameraMode(val);
    } else {
        ot::Log::warning(*this, "canvasMain is not set; no render mode changed");
    }
}

// The newer tween takes the panel over, so a panel closed and opened again in one tap opens.
void MobilePhoneController::tweenPanel(const ot::Ref<ot::GameObject>& panel, float to) {
    ot::GameObject* object = panel.get();
    if (!object) return;
    ot::TweenManager& tweens = engine().tweens();
    tweens.kill(object->transform());
    tweens.scaleX(object->transform(), to, kPanelTweenSeconds);
}

void MobilePhoneController::resetShop(Shop shop) {
    // The panel shrinks over the tween's time, while the highlights and previews below go off at
    // once.
    tweenPanel(panelOf(shop), 0.0f);
    for (const ObjPriceClass& entry : pricesOf(shop)) {
        if (ot::Image* button = entry.VehButtonImg.get()) {
            button->setSprite(vehUnSelectedImg);
            setShine(*button, false);
        }
    }
    for (const auto& preview : previewsOf(shop)) setActiveIfSet(preview, false);
}

void MobilePhoneController::resetSecondMobileThings() {
    setCanvasRenderModeToCamera(false);
    for (Shop shop : {Shop::Cars, Shop::Bikes, Shop::Guns}) resetShop(shop);
    // A value of -1 means that no detail is open. describeScreen relies on it, because a closing
    // panel can still be active while it shrinks.
    openDetail_ = -1;
}

void MobilePhoneController::showSecondMobile(Shop shop, int number) {
    std::vector<ObjPriceClass>& list = pricesOf(shop);
    std::vector<ot::Ref<ot::GameObject>>& previews = previewsOf(shop);
    // Both lists are checked before anything changes, so a bad number leaves the detail now open
    // untouched and the indexing below stays in range. With 5 prices and 4 previews, item 4 is
    // refused.
    if (number < 0 || static_cast<std::size_t>(number) >= list.size() ||
        static_cast<std::size_t>(number) >= previews.size()) {
        ot::Log::warning(*this, fmt::format("item {} is outside the shop's lists; no detail opened", number));
        return;
    }
    playNotification();
    // The reset has to come first: it turns camera mode off, clears the highlights and previews
    // and starts shrinking the panels. The lines after it undo that for the one item chosen.
    resetSecondMobileThings();
    setCanvasRenderModeToCamera(true);
    if (ot::Image* button = list[static_cast<std::size_t>(number)].VehButtonImg.get()) {
        button->setSprite(vehSelectedImg);
        setShine(*button, true);
    }
    setActiveIfSet(previews[static_cast<std::size_t>(number)], true);
    updatePriceTexts();
    tweenPanel(panelOf(shop), 1.0f);
    // Recorded after the reset, which would otherwise put openDetail_ back to -1. openShop_ has a
    // meaning only while openDetail_ is 0 or more.
    openShop_ = shop;
    openDetail_ = number;
}

void MobilePhoneController::showSecondMobileOfCars(int carNo) { showSecondMobile(Shop::Cars, carNo); }
void MobilePhoneController::showSecondMobileOfBikes(int bikeNo) { showSecondMobile(Shop::Bikes, bikeNo); }
void MobilePhoneController::showSecondMobileOfGuns(int gunNo) { showSecondMobile(Shop::Guns, gunNo); }

// A label is written only when its text changes, so a refresh of unchanged shops makes no text.
void MobilePhoneController::setPriceText(ot::Text& label, int price) {
    // The longest 32-bit price, -2147483648, takes 11 characters and the dollar sign makes 12, so
    // 16 are enough. There is no terminating zero, which is why the view below gets its length
    // from the end of the output.
    char buffer[16];
    const auto end = fmt::format_to_n(buffer, sizeof buffer, "{}$", price);
    const std::string_view text(buffer, static_cast<std::size_t>(end.out - buffer));
    if (label.text() != text) label.setText(std::string(text));
}

void MobilePhoneController::updateLockedLabels(std::vector<ObjPriceClass>& list, std::vector<std::string>& keys,
                                               const char* keyWord) {
    const ot::PreferenceStore& prefs = engine().prefs();
    while (keys.size() < list.size()) keys.push_back(fmt::format("{}{}IsUnlocked", keyWord, keys.size()));
    // The keys are built once and kept, since the name at position i depends on nothing but the
    // word and i: position 3 of the cars is "Car3IsUnlocked". The loop above only appends, so a
    // list that has grown gets its missing keys on the next refresh.
    for (std::size_t i = 0; i < list.size(); ++i) {
        ot::Text* label = list[i].vehPriceText.get();
        if (!label) continue;
        // Item 0 counts as owned whatever the preferences hold, which is what makes the first car
        // and bike free.
        const bool owned = i == 0 || prefs.getInt(keys[i]) != 0;
        // This switch is more than display: orderVehicle takes an active label as the sign of a
        // locked item. The labels therefore have to be refreshed after an unlock.
        label->gameObject().setActive(!owned);
        if (!owned) setPriceText(*label, list[i].price);
    }
}

void MobilePhoneController::updatePriceTexts() {
    updateLockedLabels(carPricesList, carKeys_, "Car");
    updateLockedLabels(bikePricesList, bikeKeys_, "Bike");
    // Guns have no unlocked state. Their labels keep showing the price because createGun charges
    // for each order.
    for (const ObjPriceClass& entry : gunsPricesList) {
        if (ot::Text* label = entry.vehPriceText.get()) setPriceText(*label, entry.price);
    }
}

ComboPointsController* MobilePhoneController::wallet() { return ComboPointsController::instance.get(); }

// Takes the price from the wallet and says so; false, with the refusal said, when it cannot.
bool MobilePhoneController::pay(int price, const char* notEnough) {
    ComboPointsController* cash = wallet();
    if (!cash) {
        ot::Log::warning(*this, "no cash wallet; the order is refused");
        return false;
    }
    // A balance equal to the price is enough: with 100 in the wallet and a price of 100 the order
    // goes through and leaves 0. A refusal changes no cash.
    if (cash->cash < price) {
        message(notEnough);
        return false;
    }
    cash->addCash(-price);
    message(std::to_string(price) + kDeducted);
    return true;
}

void MobilePhoneController::message(const std::string& text) {
    if (PassengerMsgsController* feed = PassengerMsgsController::instance.get()) {
        feed->showDriverMsg(text);
    } else {
        ot::Log::warning(*this, "no message feed; not shown: " + text);
    }
}

void MobilePhoneController::raiseCall() {
    if (GameEvent* call = MobileCallEvent.get()) {
        call->Raise();
    } else {
        ot::Log::warning(*this, "MobileCallEvent is not set; no call raised");
    }
}

// Pays for a locked car or bike; false when the order stops there.
bool MobilePhoneController::orderVehicle(Shop shop, int index) {
    std::vector<ObjPriceClass>& list = pricesOf(shop);
    const char* kind = shop == Shop::Cars ? "car" : "bike";
    // The range is checked before the entry is read, as the number comes from outside through
    // createCar and createBike.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        ot::Log::warning(*this, fmt::format("{} {} is outside the shop's list; nothing ordered", kind, index));
        return false;
    }
    const ObjPriceClass& entry = list[static_cast<std::size_t>(index)];
    // The label's own switch: a label on a screen just hidden still marks a locked item.
    const bool locked = index != 0 && entry.vehPriceText && entry.vehPriceText->gameObject().activeSelf();
    if (locked) {
        ComboPointsController* cash = wallet();
        // Too little cash ends the order before anything is stored or placed. The labels are
        // refreshed on the way out, so they match the stored ownership again.
        if (cash && cash->cash < entry.price) {
            message(kNotEnoughCash);
            updatePriceTexts();
            return false;
        }
        if (!cash) {
            ot::Log::warning(*this, "no cash wallet; the order is refused");
            return false;
        }
        // The key has to match the one updateLockedLabels builds, here "Car3IsUnlocked" for car 3.
        // The label itself is not switched off here; the caller's refresh does that, and from then
        // on the same vehicle is placed without payment.
        engine().prefs().setInt(fmt::format("{}{}IsUnlocked", shop == Shop::Cars ? "Car" : "Bike", index), 1);
        cash->addCash(-entry.price);
        message(std::to_string(entry.price) + kDeducted);
    }
    GameController* hub = GameController::instance.get();
    if (!hub) {
        ot::Log::warning(*this, fmt::format("no GameController; {} {} is not placed", kind, index));
    } else if (shop == Shop::Cars) {
        hub->createCarInFrontOfPlayer(index);
    } else {
        hub->createBikeInFrontOfPlayer(index);
    }
    return true;
}

void MobilePhoneController::createCar(int index) {
    if (!orderVehicle(Shop::Cars, index)) return;
    raiseCall();
    hideMobile();
    // Comes after the order because it reads the unlock just stored and hides the label. Without
    // it the car would still look locked, and ordering it again would take the price a second
    // time.
    updatePriceTexts();
}

void MobilePhoneController::createBike(int index) {
    if (!orderVehicle(Shop::Bikes, index)) return;
    // For bike 0 the hide event fires before the call event, for the other bikes after it.
    // Listeners to the two events cannot count on one order.
    if (index == 0) {
        hideMobile();
        raiseCall();
    } else {
        raiseCall();
        hideMobile();
    }
    updatePriceTexts();
}

void MobilePhoneController::createGun(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= gunsPricesList.size()) {
        ot::Log::warning(*this, fmt::format("gun {} is outside the shop's list; nothing ordered", index));
        return;
    }
    // Payment comes after the range check and before the gun is placed, so a refused order neither
    // places a gun nor closes the phone. Nothing is stored, so the next order of the same gun
    // costs its price again.
    if (!pay(gunsPricesList[static_cast<std::size_t>(index)].price, kNotEnoughCash)) return;
    if (GameController* hub = GameController::instance.get()) {
        hub->createGunInFrontOfPlayer(index);
    } else {
        ot::Log::warning(*this, fmt::format("no GameController; gun {} is not placed", index));
    }
    raiseCall();
    hideMobile();
}

// ---- dial pad ----------------------------------------------------------------------------

void MobilePhoneController::setTextToInputField(std::string text) {
    if (ot::Text* field = inputText.get()) {
        // Appends to what is there: "1" followed by "2" leaves "12". The text goes back to empty
        // when disableAllScreens runs.
        field->setText(field->text() + text);
    } else {
        ot::Log::warning(*this, "inputText is not set; nothing typed");
    }
}

void MobilePhoneController::callFromPhone() {
    const std::string number = inputText ? inputText->text() : std::string();
    // The two special numbers order item 0, which orderVehicle never treats as locked, so no cash
    // is taken.
    if (number == kFreeCarNumber) {
        createCar(0);
    } else if (number == kFreeBikeNumber) {
        createBike(0);
    } else {
        raiseCall();
        // Another number just raises the call. The phone stays up for kCallHideSeconds and is then
        // hidden through the registered method name.
        invoke("hideMobile", kCallHideSeconds);
    }
}

// ---- clothes -----------------------------------------------------------------------------

std::array<MobilePhoneController::Category, MobilePhoneController::kCategoryCount> MobilePhoneController::categories()
    const {
    // The rows hold pointers to this controller's members, so writing through a row changes the
    // controller, and a table built earlier still sees later prices and choices. The cast is
    // needed because the const cosmeticsTotal reads the same table. Row order has to match kBody,
    // kTrousers, kTankTop, kHoodie and kHat, which index it. The last two numbers of a row are its
    // first item number and its default choice.
    auto& self = const_cast<MobilePhoneController&>(*this);
    return {{
        {"bodyType", "body", &self.BodyTypeSamplesImgs, &self.BodyTypeSamplesPrices, &self.BodyTypePurchaseText,
         &self.bodyTypePrice, &self.bodyTypeIndex, 1, 1},
        {"trouserType", "trousers", &self.TrouserTypeSamplesImgs, &self.TrouserTypeSamplesPrices,
         &self.TrouserTypePurchaseText, &self.trouserPrice, &self.trouserIndex, 1, 1},
        {"tankType", "tank top", &self.TankTopTypeSamplesImgs, &self.TankTopTypeSamplesPrices,
         &self.TankTopTypePurchaseText, &self.tankTopPrice, &self.tankTopIndex, 0, 0},
        {"hoodieType", "hoodie", &self.HoodieTypeSamplesImgs, &self.HoodieTypeSamplesPrices,
         &self.HoodieTypePurchaseText, &self.hoodiePrice, &self.hoodieIndex, 0, 2},
        {"hatType", "hat", &self.HatTypeSamplesImgs, &self.HatTypeSamplesPrices, &self.HatTypePurchaseText,
         &self.hatPrice, &self.hatIndex, 0, 4},
    }};
}

bool MobilePhoneController::validChoice(const Category& category, int index) const {
    // Turns an item number into a list position, in 64 bits so that the lowest int minus 1 cannot
    // overflow. Trousers start at 1: number 1 gives position 0, while number 0 gives -1 and is
    // refused.
    const std::int64_t position = static_cast<std::int64_t>(index) - category.firstNumber;
    return position >= 0 && static_cast<std::uint64_t>(position) < category.samples->size();
}

void MobilePhoneController::chooseSample(const Category& category, int index) {
    if (!validChoice(category, index)) {
        ot::Log::warning(*this, fmt::format("{} {} is not in its list; the choice stays", category.label, index));
        return;
    }
    playNotification();
    *category.choice = index;
    // From here the position is used for the sample, the price and the ownership key, while the
    // choice keeps the item number. Body 3 is position 2 and is looked up as "bodyType2".
    const auto position = static_cast<std::size_t>(index - category.firstNumber);
    // The whole list goes white first, so the earlier choice loses its green without having to be
    // remembered.
    for (const auto& sample : *category.samples) {
        if (ot::Image* image = sample.get()) image->color = ot::Color::white();
    }
    if (ot::Image* chosen = (*category.samples)[position].get()) chosen->color = ot::Color::green();
    ot::GameObject* panel = parentOf(*category.priceText);
    if (panel) panel->setActive(true);
    // An owned item has its price panel hidden and its price set to 0, so it adds nothing to the
    // total. Otherwise the list price is kept in the category until the purchase.
    if (engine().prefs().getInt(fmt::format("{}{}", category.keyWord, position)) == 1) {
        if (panel) panel->setActive(false);
        *category.price = 0;
    } else if (position < category.prices->size()) {
        *category.price = (*category.prices)[position];
    } else {
        ot::Log::warning(*this, fmt::format("{} {} has no price; it costs nothing", category.label, index));
        *category.price = 0;
    }
    if (ot::Text* label = category.priceText->get()) label->setText(fmt::format("Price: {}$", *category.price));
}

void MobilePhoneController::bodyTypeSample(int index) { chooseSample(categories()[kBody], index); }
void MobilePhoneController::trouserTypeSample(int index) { chooseSample(categories()[kTrousers], index); }
void MobilePhoneController::tankTypeSample(int index) { chooseSample(categories()[kTankTop], index); }
void MobilePhoneController::hoodieTypeSample(int index) { chooseSample(categories()[kHoodie], index); }
void MobilePhoneController::hatTypeSample(int index) { chooseSample(categories()[kHat], index); }

void MobilePhoneController::restoreChoice(const Category& category) {
    int stored = engine().prefs().getInt(category.keyWord, category.defaultChoice);
    // A stored number can fall outside the list, for instance when there are fewer samples than
    // when it was saved. The default replaces it for this session, but the stored value is not
    // rewritten here.
    if (!validChoice(category, stored)) {
        ot::Log::warning(*this, fmt::format("stored {} {} is not in its list; {} is chosen", category.keyWord, stored,
                                            category.defaultChoice));
        stored = category.defaultChoice;
    }
    chooseSample(category, stored);
}

void MobilePhoneController::setSavedVaulesToCosmentics() {
    ot::PreferenceStore& prefs = engine().prefs();
    const auto table = categories();
    for (const Category& category : table) {
        for (std::size_t p = 0; p < category.samples->size(); ++p) {
            const ot::Image* sample = (*category.samples)[p].get();
            // The lock marker is found by its place as the second child of the sample, so the
            // order of the children in the scene matters.
            ot::Transform* marker = sample ? sample->transform().child(1) : nullptr;
            if (!marker) {
                ot::Log::warning(*this, fmt::format("{} sample {} has no lock marker", category.label, p));
                continue;
            }
            // The marker shows while the item's own key holds 0, which is also what a key never
            // written reads as.
            marker->gameObject().setActive(prefs.getInt(fmt::format("{}{}", category.keyWord, p)) == 0);
        }
    }
    // Written after the markers, so the first restore of a run still shows these two locked.
    prefs.setInt("hoodieType2", 1);
    prefs.setInt("hatType4", 1);
    for (const Category& category : table) restoreChoice(category);
    hatFlip(prefs.getInt(kHatFlipKey, 1) != 0);
}

void MobilePhoneController::showTotalPanel() {
    if (ot::GameObject* panel = parentOf(totalPriceText)) panel->setActive(true);
}

void MobilePhoneController::showPlayerCosmeticsScreen() {
    playNotification();
    disableAllScreens();
    setActiveIfSet(playerCosmeticScreen, true);
    setSavedVaulesToCosmentics();
    // Has to follow the restore, which sets a price again for a saved choice that is not owned.
    // The total then starts from 0 and counts what the player picks after opening the screen.
    for (const Category& category : categories()) *category.price = 0;
    showTotalPanel();
    if (ot::Text* total = totalPriceText.get()) total->setText({});
}

int MobilePhoneController::cosmeticsTotal() const {
    // Summed in 64 bits and clamped on return. Five prices of 2000000000 make 10000000000, which
    // does not fit an int and comes back as 2147483647.
    std::int64_t total = 0;
    for (const Category& category : categories()) total += *category.price;
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Returns from a sample list without restoring the saved clothes, so the choices being tried on
// and their prices survive. A body at 100 and a hat at 50 with the rest owned show "150$"; a total
// of 0 shows no text.
void MobilePhoneController::afterModificationBackToPlayerCosmeticsScreen() {
    disableAllScreens();
    setActiveIfSet(playerCosmeticScreen, true);
    showTotalPanel();
    const int total = cosmeticsTotal();
    if (ot::Text* label = totalPriceText.get()) label->setText(total <= 0 ? std::string() : priceLabel(total));
}

void MobilePhoneController::storeChoices() {
    ot::PreferenceStore& prefs = engine().prefs();
    // Stores the item number under the bare word, as restoreChoice reads it, apart from the
    // ownership keys that end in a position. Body 3 is saved as "bodyType" = 3, and its ownership
    // as "bodyType2" = 1.
    for (const Category& category : categories()) prefs.setInt(category.keyWord, *category.choice);
}

void MobilePhoneController::purchaseNewCosmetics() {
    playNotification();
    const int total = cosmeticsTotal();
    // With nothing to pay the wallet is not touched, so changing between owned clothes works even
    // without one.
    if (total == 0) {
        storeChoices();
        onPurchaseSucessFullEvent.invoke();
        return;
    }
    // A refusal stores nothing. The clothes tried on stay in memory as the current choice, and the
    // saved ones come back when the clothes screen is opened anew.
    if (!pay(total, kNotEnoughCashClothes)) return;
    storeChoices();
    ot::PreferenceStore& prefs = engine().prefs();
    for (const Category& category : categories()) {
        // Marks the choice of each category as owned, including those owned before, for which
        // writing 1 again changes nothing. The item number is turned into a position first, to
        // match the key chooseSample reads.
        prefs.setInt(fmt::format("{}{}", category.keyWord, *category.choice - category.firstNumber), 1);
    }
    // Fires after the choices and ownership are stored, so a listener that reads the preferences
    // finds the new clothes.
    onPurchaseSucessFullEvent.invoke();
}

// The argument is ignored: the new state is the opposite of the stored flag, which is written
// before the button is coloured.
void MobilePhoneController::hatFlipButtonClick(bool) {
    ot::PreferenceStore& prefs = engine().prefs();
    const bool on = prefs.getInt(kHatFlipKey, 0) != 0;
    prefs.setInt(kHatFlipKey, on ? 0 : 1);
    hatFlip(!on);
}

void MobilePhoneController::hatFlip(bool val) {
    if (ot::Image* button = HatFlipButtonImg.get()) button->color = val ? ot::Color::green() : ot::Color::white();
}

// ---- screen ------------------------------------------------------------------------------

void MobilePhoneController::describeScreen(std::vector<std::string>& lines) const {
    static constexpr std::pair<const char*, ot::Ref<ot::GameObject> MobilePhoneController::*> kScreens[] = {
        {"home", &MobilePhoneController::homeScreen}, {"dial pad", &MobilePhoneController::TouchPadScreen},
        {"cars", &MobilePhoneController::carsScreen}, {"bikes", &MobilePhoneController::bikesScreen},
        {"guns", &MobilePhoneController::gunsScreen}, {"AI", &MobilePhoneController::aiScreen},
        {"help", &MobilePhoneController::helpScreen}, {"clothes", &MobilePhoneController::playerCosmeticScreen},
    };
    for (const auto& [name, field] : kScreens) {
        const ot::GameObject* screen = (this->*field).get();
        // Tests the whole chain of parents, so a screen left switched on under a hidden object is
        // not listed.
        if (screen && screen->activeInHierarchy()) lines.push_back(fmt::format("phone: {} screen", name));
    }
    const ot::GameObject* panel =
        openDetail_ >= 0 ? const_cast<MobilePhoneController*>(this)->panelOf(openShop_).get() : nullptr;
    if (panel && panel->activeInHierarchy()) {
        const char* kind = openShop_ == Shop::Cars ? "car" : openShop_ == Shop::Bikes ? "bike" : "gun";
        lines.push_back(fmt::format("phone detail: {} {}", kind, openDetail_));
    }
}
