/*
 * Exercises the in-game phone: its screens, the car, bike and gun shops, the dial pad and the
 * clothes shop. The fixture builds the neighbours the phone works with (phone buttons, message
 * feed, hub, wallet) and then a fully wired phone. An order passes from the phone to the wallet,
 * the feed and the preference store, raises the call event and, after the hub's delay, leads to a
 * spawned object, so tests read the result at each of those places. Unlock keys and clothing
 * choices live in the store, which lets a test prepare ownership beforehand or build a second
 * phone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/GameEvent.h"
#include "game/gameplay/hub/GameController.h"
#include "game/gameplay/hud/ComboPointsController.h"
#include "game/gameplay/hud/PassengerMsgsController.h"
#include "game/gameplay/hud/UIManager.h"
#include "game/gameplay/phone/MobilePhoneController.h"
#include "platform/fx/ShineEffect.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {
namespace {

using Phone = MobilePhoneController;

// Three items per shop, five samples per clothing category; every clothing item costs 10 x (position + 1).
class MobilePhoneControllerTest : public EngineFixture {
protected:
    static constexpr int kItems = 3;
    static constexpr int kSamples = 5;
    static constexpr int kCarPrice = 2500;
    static constexpr int kBikePrice = 1200;
    static constexpr int kGunPrice = 300;

    // The phone is built last, with its neighbours in place, and gets a frame to restore its
    // clothes from the empty store. Clearing the log afterwards lets tests count only the lines
    // they cause.
    MobilePhoneControllerTest() {
        buildControls();
        buildFeed();
        buildHub();
        wallet = &engine.createObject("Wallet").addComponent<ComboPointsController>();
        phone = &makePhone();
        frames(1);
        Log::clear();
    }

    void buildControls() {
        GameObject& object = engine.createObject("UIManager");
        controls = &object.addComponent<UIManager>();
        controls->mobileShowButton = &engine.createObject("MobileShowButton");
        controls->mobileHideButton = &engine.createObject("MobileHideButton");
        // The hide button begins inactive because phoneOpen() reads its state as the sign that the
        // phone is open.
        controls->mobileHideButton->setActive(false);
    }

    void buildFeed() {
        GameObject& object = engine.createObject("Feed");
        object.setActive(false);
        auto& feed = object.addComponent<PassengerMsgsController>();
        chat = &engine.createObject("ChatContent");
        feed.MsgContainerParent = chat;
        // The order of the children matters: the icon is child 0 and the message child 1, and
        // feed() below reads child 1.
        feed.driverMsgPrefab = [](Engine& e) -> GameObject& {
            GameObject& entry = e.createObject("ChatEntry");
            e.createObject("Icon", &entry).addComponent<Image>();
            e.createObject("Message", &entry).addComponent<Text>();
            return entry;
        };
        feed.driverProfileIcon = {"icon"};
        object.setActive(true);
    }

    static Template named(const std::string& name) {
        // The name is captured by value, since the template is called long after the caller's
        // temporary string is gone.
        return [name](Engine& e) -> GameObject& { return e.createObject(name); };
    }

    void buildHub() {
        GameObject& object = engine.createObject("GameController");
        object.setActive(false);
        hub = &object.addComponent<GameController>();
        hub->playerInsTransform = &engine.createObject("Spawn");
        hub->AllPlayers = {[](Engine& e) -> GameObject& {
            GameObject& p = e.createObject("Player");
            p.setTag("Player");
            return p;
        }};
        // Each template creates an object under its own name, such as "Car1", so a test can find
        // what an order spawned.
        for (int i = 0; i < kItems; ++i) {
            hub->cars.push_back(named("Car" + std::to_string(i)));
            hub->bikes.push_back(named("Bike" + std::to_string(i)));
            hub->Guns.push_back(named("Gun" + std::to_string(i)));
        }
        object.setActive(true);
    }

    GameObject& screen(GameObject& root, const char* name) {
        GameObject& s = engine.createObject(name, &root);
        s.setActive(false);
        return s;
    }

    // Fills one shop: each item has a button with a switched-off shine and a price label, plus a
    // hidden preview under the detail panel. The list and the previews share an index, and all
    // items of a kind cost the same.
    void shop(GameObject& screenObject, GameObject& panel, std::vector<Phone::ObjPriceClass>& list,
              std::vector<Ref<GameObject>>& previews, const std::string& kind, int price) {
        for (int i = 0; i < kItems; ++i) {
            GameObject& button = engine.createObject(kind + "Button" + std::to_string(i), &screenObject);
            Image& image = button.addComponent<Image>();
            engine.createObject("Shine", &button).addComponent<ShineEffect>().setEnabled(false);
            Text& label = engine.createObject("Price", &button).addComponent<Text>();
            list.push_back({&image, &label, price});
            GameObject& preview = engine.createObject(kind + "Preview" + std::to_string(i), &panel);
            preview.setActive(false);
            previews.push_back(&preview);
        }
    }

    GameObject& detailPanel(GameObject& root, const char* name) {
        GameObject& panel = engine.createObject(name, &root);
        // Width 0 is the closed state of a detail panel; opening brings the x scale to 1.
        panel.transform().setLocalScale({0.0f, 1.0f, 1.0f});
        return panel;
    }

    void category(GameObject& root, const char* name, std::vector<Ref<Image>>& samples, std::vector<int>& prices,
                  Ref<Text>& priceText) {
        GameObject& row = engine.createObject(name, &root);
        for (int p = 0; p < kSamples; ++p) {
            GameObject& sample = engine.createObject(std::string(name) + std::to_string(p), &row);
            samples.push_back(&sample.addComponent<Image>());
            engine.createObject("Picture", &sample);
            // Must stay the second child, since lockShown() looks for the lock at child 1.
            engine.createObject("Lock", &sample);
            prices.push_back(10 * (p + 1));
        }
        GameObject& panel = engine.createObject(std::string(name) + "PricePanel", &row);
        // The text sits in a panel of its own, because choosing an owned item hides the text's
        // parent.
        priceText = &engine.createObject("PriceText", &panel).addComponent<Text>();
    }

    // Wires the whole tree while the root is inactive and activates it at the end, so the phone
    // starts with all its references set. It can be called again for a second phone, which then
    // reads the same store and raises the same event asset.
    Phone& makePhone() {
        GameObject& root = engine.createObject("Phone");
        root.setActive(false);
        Phone& p = root.addComponent<Phone>();
        p.canvasMain = &root.addComponent<Canvas>();
        p.MobileCallEvent = &call;
        p.onMobileShowEvent.wire(opened, "tick");
        p.onMobileHideEvent.wire(closed, "tick");
        p.homeScreen = &screen(root, "Home");
        p.TouchPadScreen = &screen(root, "DialPad");
        p.carsScreen = &screen(root, "Cars");
        p.bikesScreen = &screen(root, "Bikes");
        p.gunsScreen = &screen(root, "Guns");
        p.aiScreen = &screen(root, "AI");
        p.helpScreen = &screen(root, "Help");
        p.playerCosmeticScreen = &screen(root, "Clothes");
        p.vehSelectedImg = "selected";
        p.vehUnSelectedImg = "unselected";
        p.carDetailsObjOfSecondMbl = &detailPanel(root, "CarDetails");
        p.bikeDetailsObjOfSecondMbl = &detailPanel(root, "BikeDetails");
        p.gunDetailsObjOfSecondMbl = &detailPanel(root, "GunDetails");
        shop(*p.carsScreen, *p.carDetailsObjOfSecondMbl, p.carPricesList, p.allCarsObjects, "Car", kCarPrice);
        shop(*p.bikesScreen, *p.bikeDetailsObjOfSecondMbl, p.bikePricesList, p.allBikesObjects, "Bike", kBikePrice);
        shop(*p.gunsScreen, *p.gunDetailsObjOfSecondMbl, p.gunsPricesList, p.allGunsObjects, "Gun", kGunPrice);
        p.inputText = &engine.createObject("Number", p.TouchPadScreen.get()).addComponent<Text>();
        GameObject& clothes = *p.playerCosmeticScreen;
        category(clothes, "Body", p.BodyTypeSamplesImgs, p.BodyTypeSamplesPrices, p.BodyTypePurchaseText);
        category(clothes, "Trousers", p.TrouserTypeSamplesImgs, p.TrouserTypeSamplesPrices, p.TrouserTypePurchaseText);
        category(clothes, "Tank", p.TankTopTypeSamplesImgs, p.TankTopTypeSamplesPrices, p.TankTopTypePurchaseText);
        category(clothes, "Hoodie", p.HoodieTypeSamplesImgs, p.HoodieTypeSamplesPrices, p.HoodieTypePurchaseText);
        category(clothes, "Hat", p.HatTypeSamplesImgs, p.HatTypeSamplesPrices, p.HatTypePurchaseText);
        p.HatFlipButtonImg = &engine.createObject("HatFlip", &clothes).addComponent<Image>();
        GameObject& totalPanel = engine.createObject("TotalPanel", &clothes);
        p.totalPriceText = &engine.createObject("Total", &totalPanel).addComponent<Text>();
        p.onPurchaseSucessFullEvent.wire(bought, "tick");
        root.setActive(true);
        return p;
    }

    // Reaches the wanted balance by adding the difference: from 2500 to 0 it adds -2500.
    void setCash(int cash) { wallet->addCash(cash - wallet->cash); }
    bool phoneOpen() const { return controls->mobileHideButton->activeSelf(); }
    // Joins the messages in order with "|", so one comparison checks their text, number and
    // sequence.
    std::string feed() const {
        std::string out;
        for (const Transform* entry : chat->transform().children()) {
            out += (out.empty() ? "" : "|") + entry->child(1)->gameObject().getComponent<Text>()->text();
        }
        return out;
    }
    int prefs(const std::string& key, int fallback = 0) { return engine.prefs().getInt(key, fallback); }
    static bool labelShown(const Phone::ObjPriceClass& entry) { return entry.vehPriceText->gameObject().activeSelf(); }
    static bool lockShown(const Ref<Image>& sample) { return sample->transform().child(1)->gameObject().activeSelf(); }
    // Lists the active screens by name. Comparing with a single name therefore also proves that
    // the other seven are closed.
    std::string openScreens() const {
        std::string out;
        for (const auto* s : {&phone->homeScreen, &phone->TouchPadScreen, &phone->carsScreen, &phone->bikesScreen,
                              &phone->gunsScreen, &phone->aiScreen, &phone->helpScreen, &phone->playerCosmeticScreen}) {
            if ((*s)->activeSelf()) out += (out.empty() ? "" : " ") + (*s)->name();
        }
        return out;
    }

    // These are set up before the constructor's body runs, which matters because makePhone()
    // already wires the event and the probes.
    GameEvent& call = engine.assets().getOrCreate<GameEvent>("MobileCallEvent");
    Probe& opened = probeObject("Opened");
    Probe& closed = probeObject("Closed");
    Probe& bought = probeObject("Bought");
    UIManager* controls = nullptr;
    GameObject* chat = nullptr;
    GameController* hub = nullptr;
    ComboPointsController* wallet = nullptr;
    Phone* phone = nullptr;
};

TEST_F(MobilePhoneControllerTest, OpeningSwapsThePhoneButtonsAndShowsHomeClosingLeavesTheScreens) {
    phone->showMobile();
    EXPECT_TRUE(phoneOpen());
    EXPECT_FALSE(controls->mobileShowButton->activeSelf());
    EXPECT_EQ(openScreens(), "Home");
    phone->showCarsScreen();
    phone->showSecondMobileOfCars(1);
    EXPECT_EQ(phone->canvasMain->renderMode(), RenderMode::ScreenSpaceCamera);

    phone->hideMobile();
    EXPECT_FALSE(phoneOpen());
    EXPECT_TRUE(controls->mobileShowButton->activeSelf());
    EXPECT_EQ(phone->canvasMain->renderMode(), RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(openScreens(), "Cars");
    // Closing does not tidy up: the car screen and its preview stay on, and the next opening
    // resets them.
    EXPECT_TRUE(phone->allCarsObjects[1]->activeSelf());

    phone->showMobile();
    // Gives the detail panel time to finish closing before its scale is read.
    seconds(0.6);
    EXPECT_EQ(openScreens(), "Home");
    EXPECT_FALSE(phone->allCarsObjects[1]->activeSelf());
    EXPECT_FLOAT_EQ(phone->carDetailsObjOfSecondMbl->transform().localScale().x, 0.0f);
    EXPECT_EQ(opened.ticks, 2);
    EXPECT_EQ(closed.ticks, 1);
}

TEST_F(MobilePhoneControllerTest, EachScreenSwitchRunsItsStepsOfTheTable) {
    // By the names the phone's buttons call.
    struct Case {
        const char* show;
        const char* screen;
        bool resetsPanels;
        bool refreshesLabels;
    };
    // Home and the three shops close the detail panels, and only the shops refresh the price
    // labels; the dial pad, AI and help screens do neither.
    const Case cases[] = {
        {"showHomeScreen", "Home", true, false},  {"showTouchPadScreen", "DialPad", false, false},
        {"showCarsScreen", "Cars", true, true},   {"showBikeScreen", "Bikes", true, true},
        {"showGunsScreen", "Guns", true, true},   {"showAIScreen", "AI", false, false},
        {"showHelpScreen", "Help", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Without keys car 1 is locked, so a refresh has to switch its hidden label back on. The
        // gun panel, that label and the typed "12" together make each step of a switch visible.
        engine.prefs().deleteAll();
        phone->showSecondMobileOfGuns(2);
        phone->carPricesList[1].vehPriceText->gameObject().setActive(false);
        phone->inputText->setText("12");
        const Value none;
        // Goes through the class information by name, as a button does; the switches take no
        // argument, so the value passed is empty.
        phone->classInfo().find(c.show)->call(*phone, &none);
        EXPECT_EQ(openScreens(), c.screen);
        EXPECT_EQ(phone->inputText->text(), "");
        EXPECT_EQ(phone->allGunsObjects[2]->activeSelf(), !c.resetsPanels);
        EXPECT_EQ(phone->gunsPricesList[2].VehButtonImg->sprite, c.resetsPanels ? "unselected" : "selected");
        EXPECT_EQ(labelShown(phone->carPricesList[1]), c.refreshesLabels);
    }
}

TEST_F(MobilePhoneControllerTest, OneDetailPanelIsOpenAtATime) {
    phone->showSecondMobileOfCars(1);
    phone->showSecondMobileOfBikes(2);
    // Waits for both movements, the car panel closing and the bike panel opening.
    seconds(0.6);
    EXPECT_FLOAT_EQ(phone->carDetailsObjOfSecondMbl->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(phone->bikeDetailsObjOfSecondMbl->transform().localScale().x, 1.0f);
    const auto& car = phone->carPricesList[1].VehButtonImg;
    const auto& bike = phone->bikePricesList[2].VehButtonImg;
    EXPECT_EQ(car->sprite, "unselected");
    // The true makes the search include inactive objects, so the shine is found whatever the state
    // of its button.
    EXPECT_FALSE(car->gameObject().getComponentInChildren<ShineEffect>(true)->enabled());
    EXPECT_EQ(bike->sprite, "selected");
    EXPECT_TRUE(bike->gameObject().getComponentInChildren<ShineEffect>(true)->enabled());
    EXPECT_FALSE(phone->allCarsObjects[1]->activeSelf());
    EXPECT_TRUE(phone->allBikesObjects[2]->activeSelf());

    // The same panel opened again in one tap ends open.
    phone->showSecondMobileOfBikes(1);
    seconds(0.6);
    EXPECT_FLOAT_EQ(phone->bikeDetailsObjOfSecondMbl->transform().localScale().x, 1.0f);
}

TEST_F(MobilePhoneControllerTest, PriceLabelsFollowTheStoredKeysAndGunsAlwaysShowTheirPrice) {
    engine.prefs().setInt("Car2IsUnlocked", 1);
    // Any non-zero value unlocks, so 7 works like 1. Item 0 of cars and bikes needs no key at all.
    engine.prefs().setInt("Bike1IsUnlocked", 7);
    phone->gunsPricesList[0].vehPriceText->gameObject().setActive(false);
    phone->updatePriceTexts();
    EXPECT_FALSE(labelShown(phone->carPricesList[0]));
    EXPECT_TRUE(labelShown(phone->carPricesList[1]));
    EXPECT_EQ(phone->carPricesList[1].vehPriceText->text(), "2500$");
    EXPECT_FALSE(labelShown(phone->carPricesList[2]));
    EXPECT_FALSE(labelShown(phone->bikePricesList[0]));
    EXPECT_FALSE(labelShown(phone->bikePricesList[1]));
    EXPECT_TRUE(labelShown(phone->bikePricesList[2]));
    EXPECT_EQ(phone->gunsPricesList[0].vehPriceText->text(), "300$");
    // The refresh writes a gun's price but does not switch its label on, so a label turned off by
    // hand stays off.
    EXPECT_FALSE(labelShown(phone->gunsPricesList[0]));
}

TEST_F(MobilePhoneControllerTest, PurchaseTable) {
    enum Kind { Car, Bike, Gun };
    struct Case {
        const char* name;
        Kind kind;
        int index;
        int cash;
        bool ownedBefore;
        int cashAfter;
        const char* feed;
        bool ordered;
    };
    // Each paid kind is tried at its exact price and one short, which pins the test to "at least
    // the price". Guns have no free item 0 and no owned case.
    const Case cases[] = {
        {"car at exactly its price", Car, 1, kCarPrice, false, 0, "2500$ deducted from your account.", true},
        {"car a coin short", Car, 1, kCarPrice - 1, false, kCarPrice - 1, "You don't have enough cash.", false},
        {"car 0 is free", Car, 0, 0, false, 0, "", true},
        {"owned car is free and silent", Car, 2, 5, true, 5, "", true},
        {"bike at exactly its price", Bike, 2, kBikePrice, false, 0, "1200$ deducted from your account.", true},
        {"bike a coin short", Bike, 1, kBikePrice - 1, false, kBikePrice - 1, "You don't have enough cash.", false},
        {"bike 0 is free", Bike, 0, 0, false, 0, "", true},
        {"gun at exactly its price", Gun, 1, kGunPrice, false, 0, "300$ deducted from your account.", true},
        {"gun a coin short", Gun, 0, kGunPrice - 1, false, kGunPrice - 1, "You don't have enough cash.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes keys written by earlier rows; otherwise the car bought in the first row would be
        // free in the second.
        engine.prefs().deleteAll();
        const char* keyWord = c.kind == Car ? "Car" : "Bike";
        // Gun rows get a bike key here, but it is neither written nor checked for them.
        const std::string key = std::string(keyWord) + std::to_string(c.index) + "IsUnlocked";
        if (c.ownedBefore) engine.prefs().setInt(key, 1);
        while (chat->transform().childCount() > 0) engine.destroy(&chat->transform().child(0)->gameObject()), frames(1);
        setCash(c.cash);
        // The event counts over its whole life, so each row compares the difference.
        const int raisesBefore = call.timesRaised();
        phone->showMobile();
        // Opening the shop refreshes its labels from the keys, and the order reads those labels to
        // tell whether the item is locked.
        c.kind == Car ? phone->showCarsScreen() : c.kind == Bike ? phone->showBikeScreen() : phone->showGunsScreen();
        if (c.kind == Car) phone->createCar(c.index);
        if (c.kind == Bike) phone->createBike(c.index);
        if (c.kind == Gun) phone->createGun(c.index);
        // The spawned object appears only after the hub's delay, so the wait goes slightly past
        // it.
        seconds(GameController::kOrderDelaySeconds + 0.1);

        EXPECT_EQ(wallet->cash, c.cashAfter);
        EXPECT_EQ(prefs("Cash"), c.cashAfter);
        EXPECT_EQ(feed(), c.feed);
        EXPECT_EQ(call.timesRaised() - raisesBefore, c.ordered ? 1 : 0);
        EXPECT_EQ(phoneOpen(), !c.ordered);
        const std::string spawned = std::string(c.kind == Car    ? "Car"
                                                : c.kind == Bike ? "Bike"
                                                                 : "Gun") +
                                    std::to_string(c.index);
        EXPECT_EQ(engine.findActive(spawned) != nullptr, c.ordered);
        // A leftover "Car1" from the first row would make the refused second row look as if it had
        // been delivered.
        if (engine.findActive(spawned)) engine.destroy(engine.findActive(spawned)), frames(1);
        if (c.kind != Gun) {
            // A key exists after a paid order or if it was there before; the free item 0 is
            // ordered without writing one.
            const bool paid = c.ordered && c.index != 0 && !c.ownedBefore;
            EXPECT_EQ(engine.prefs().hasKey(key), paid || c.ownedBefore);
            // Only an accepted order requires the label to be off; after a refusal this check
            // demands nothing of it.
            EXPECT_FALSE(labelShown(c.kind == Car ? phone->carPricesList[static_cast<std::size_t>(c.index)]
                                                  : phone->bikePricesList[static_cast<std::size_t>(c.index)]) &&
                         c.ordered);
        }
    }
}

TEST_F(MobilePhoneControllerTest, AGunOrderedTwiceIsChargedTwiceAndWritesNoKey) {
    setCash(2 * kGunPrice);
    phone->createGun(2);
    // The second order comes within the delay of the first, and both must still be delivered.
    phone->createGun(2);
    EXPECT_EQ(wallet->cash, 0);
    EXPECT_EQ(feed(), "300$ deducted from your account.|300$ deducted from your account.");
    seconds(GameController::kOrderDelaySeconds + 0.1);
    int guns = 0;
    // Counts the root objects by name, since a lookup by name would give a single object and could
    // not tell one gun from two.
    for (const GameObject* root : engine.roots()) guns += root->name() == "Gun2";
    EXPECT_EQ(guns, 2);
    EXPECT_EQ(call.timesRaised(), 2);
}

TEST_F(MobilePhoneControllerTest, BikeZeroClosesThePhoneBeforeTheCallCarZeroAfter) {
    // A listener that notes, at the very moment of the call, whether the phone is still open. The
    // order of closing and calling cannot be seen once both are done.
    struct Witness : IGameEventListener {
        explicit Witness(UIManager& c) : controls(c) {}
        void OnEventRaised() override { openAtRaise.push_back(controls.mobileHideButton->activeSelf()); }
        void RegisterSelf() override {}
        void UnRegisterSelf() override {}
        UIManager& controls;
        std::vector<bool> openAtRaise;
    } witness(*controls);
    call.RegisterListener(witness);
    for (int bikeOrCar = 0; bikeOrCar < 3; ++bikeOrCar) {
        phone->showMobile();
        bikeOrCar == 0 ? phone->createBike(0) : bikeOrCar == 1 ? phone->createCar(0) : phone->createBike(1);
        engine.prefs().deleteAll();
    }
    // The witness is a local object, so it must leave the event before it goes out of scope.
    call.UnregisterListener(witness);
    EXPECT_EQ(witness.openAtRaise, (std::vector<bool>{false, true}));  // bike 1 was refused: no cash
}

TEST_F(MobilePhoneControllerTest, LockedTestReadsTheLabelsOwnSwitchNotItsScreen) {
    phone->showMobile();
    phone->showCarsScreen();
    phone->showAIScreen();  // the car list is hidden, its labels still switched on
    setCash(kCarPrice);
    // The label's own switch is still on, so the car counts as locked and is paid for. Asking
    // whether the label is visible on screen would give it away free.
    phone->createCar(1);
    EXPECT_EQ(wallet->cash, 0);
    EXPECT_EQ(prefs("Car1IsUnlocked"), 1);
}

TEST_F(MobilePhoneControllerTest, ABoughtCarStaysUnlockedForTheNextPhone) {
    setCash(kCarPrice);
    phone->createCar(1);
    engine.destroy(&phone->gameObject());
    frames(1);
    // Only the store links the two phones: the new one has fresh labels and must learn from the
    // key that car 1 is owned.
    phone = &makePhone();
    frames(1);
    phone->showCarsScreen();
    EXPECT_FALSE(labelShown(phone->carPricesList[1]));
    EXPECT_TRUE(labelShown(phone->carPricesList[2]));
    setCash(0);
    phone->createCar(1);
    // One message in total: it comes from the first purchase, and the order with an empty wallet
    // added neither a charge nor a refusal.
    EXPECT_EQ(feed(), "2500$ deducted from your account.");
}

TEST_F(MobilePhoneControllerTest, DialTable) {
    struct Case {
        const char* typed;
        const char* spawned;
        bool closedAtOnce;
    };
    // Only the exact numbers order something: "0000" brings car 0 and "1111" bike 0, while a fifth
    // zero or an empty field matches nothing.
    const Case cases[] = {
        {"0000", "Car0", true}, {"1111", "Bike0", true}, {"00000", nullptr, false}, {"", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        phone->showMobile();
        // Opening the dial pad empties the field, which still holds the previous row's number.
        phone->showTouchPadScreen();
        for (char digit : std::string(c.typed)) phone->setTextToInputField(std::string(1, digit));
        EXPECT_EQ(phone->inputText->text(), c.typed);
        const int raisesBefore = call.timesRaised();
        phone->callFromPhone();
        // The call event is raised for an unknown or empty number too.
        EXPECT_EQ(call.timesRaised() - raisesBefore, 1);
        EXPECT_EQ(phone->inputText->text(), c.typed);  // the call keeps the number
        EXPECT_EQ(phoneOpen(), !c.closedAtOnce);
        // A call that orders nothing leaves the phone open for about a second: still open at 0.9
        // s, closed by 1.1 s.
        seconds(0.9);
        EXPECT_EQ(phoneOpen(), !c.closedAtOnce);
        seconds(0.2);
        EXPECT_FALSE(phoneOpen());
        seconds(0.6);
        EXPECT_EQ(c.spawned && engine.findActive(c.spawned), c.spawned != nullptr);
        if (c.spawned) engine.destroy(engine.findActive(c.spawned));
        EXPECT_EQ(wallet->cash, 0);
    }
}

TEST_F(MobilePhoneControllerTest, FirstRunRestoreChoosesTheDefaultsAndStillShowsTwoLocks) {
    EXPECT_EQ(phone->bodyTypeIndex, 1);
    EXPECT_EQ(phone->trouserIndex, 1);
    EXPECT_EQ(phone->tankTopIndex, 0);
    EXPECT_EQ(phone->hoodieIndex, 2);
    EXPECT_EQ(phone->hatIndex, 4);
    // Body choices count from 1, so index 1 is sample 0. Hoodies count from 0, so index 2 is
    // sample 2.
    EXPECT_EQ(phone->BodyTypeSamplesImgs[0]->color, Color::green());
    EXPECT_EQ(phone->BodyTypeSamplesImgs[1]->color, Color::white());
    EXPECT_EQ(phone->HoodieTypeSamplesImgs[2]->color, Color::green());
    EXPECT_EQ(phone->HatFlipButtonImg->color, Color::green());
    for (const auto* c : {&phone->BodyTypeSamplesImgs, &phone->TrouserTypeSamplesImgs, &phone->TankTopTypeSamplesImgs,
                          &phone->HoodieTypeSamplesImgs, &phone->HatTypeSamplesImgs}) {
        EXPECT_FALSE(lockShown((*c)[0]));
        EXPECT_TRUE(lockShown((*c)[1]));
    }
    // The default hoodie and hat still show their locks after the restore, although the hoodie's
    // key already says owned. Opening the clothes screen, below, redraws them.
    EXPECT_TRUE(lockShown(phone->HoodieTypeSamplesImgs[2]));
    EXPECT_TRUE(lockShown(phone->HatTypeSamplesImgs[4]));
    EXPECT_EQ(prefs("hoodieType2"), 1);

    phone->showPlayerCosmeticsScreen();
    EXPECT_FALSE(lockShown(phone->HoodieTypeSamplesImgs[2]));
    EXPECT_FALSE(lockShown(phone->HatTypeSamplesImgs[4]));
    EXPECT_EQ(openScreens(), "Clothes");
    EXPECT_EQ(phone->totalPriceText->text(), "");
}

TEST_F(MobilePhoneControllerTest, HatFlipOnAFirstRunStoresOnThenOff) {
    phone->hatFlipButtonClick(false);
    // The fallback -1 would reveal a key that was not written; 0 could be mistaken for a stored
    // "off".
    EXPECT_EQ(prefs("hatFlip", -1), 1);
    EXPECT_EQ(phone->HatFlipButtonImg->color, Color::green());
    phone->hatFlipButtonClick(true);
    EXPECT_EQ(prefs("hatFlip", -1), 0);
    EXPECT_EQ(phone->HatFlipButtonImg->color, Color::white());
    // Restoring again must follow the stored 0, not the green that a first run shows.
    phone->setSavedVaulesToCosmentics();
    EXPECT_EQ(phone->HatFlipButtonImg->color, Color::white());
}

TEST_F(MobilePhoneControllerTest, ChoosingAnItemShowsItsPriceOrHidesThePanelWhenOwned) {
    phone->showPlayerCosmeticsScreen();
    // Choice 3 is sample 2, priced 10 * (2 + 1) = 30.
    phone->bodyTypeSample(3);
    EXPECT_EQ(phone->bodyTypePrice, 30);
    EXPECT_EQ(phone->BodyTypePurchaseText->text(), "Price: 30$");
    EXPECT_TRUE(phone->BodyTypePurchaseText->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(phone->BodyTypeSamplesImgs[2]->color, Color::green());
    // Hats count from 0, so choice 1 costs 20 and the total becomes 30 + 20 = 50.
    phone->hatTypeSample(1);
    phone->afterModificationBackToPlayerCosmeticsScreen();
    EXPECT_EQ(phone->totalPriceText->text(), "50$");

    phone->bodyTypeSample(1);
    EXPECT_EQ(phone->bodyTypePrice, 0);
    // Item 1 is owned, so its price drops to 0; the text is still written, but its panel is
    // hidden.
    EXPECT_EQ(phone->BodyTypePurchaseText->text(), "Price: 0$");
    EXPECT_FALSE(phone->BodyTypePurchaseText->transform().parent()->gameObject().activeSelf());
}

TEST_F(MobilePhoneControllerTest, ClothesOrderTable) {
    struct Case {
        const char* name;
        int body;
        int cash;
        int cashAfter;
        const char* feed;
        bool stored;
    };
    // A total of 0 still stores the choice and fires the purchase event, only without a message.
    // An amount equal to the balance is enough; 29 for 30 is refused and stores no choice.
    const Case cases[] = {
        {"total 0", 1, 0, 0, "", true},
        {"equal to the balance", 3, 30, 0, "30$ deducted from your account.", true},
        {"a coin short", 3, 29, 29, "You dont have enough cash.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store as a phone's creation leaves it: the first items owned.
        engine.prefs().deleteAll();
        // deleteAll() also removed these; without them body 1 would cost 10 and the first row
        // would not total 0.
        for (const char* key : {"bodyType0", "trouserType0", "tankType0", "hoodieType0", "hatType0"}) {
            engine.prefs().setInt(key, 1);
        }
        while (chat->transform().childCount() > 0) engine.destroy(&chat->transform().child(0)->gameObject()), frames(1);
        setCash(c.cash);
        const int boughtBefore = bought.ticks;
        phone->showPlayerCosmeticsScreen();
        phone->bodyTypeSample(c.body);
        phone->purchaseNewCosmetics();
        EXPECT_EQ(wallet->cash, c.cashAfter);
        EXPECT_EQ(feed(), c.feed);
        EXPECT_EQ(bought.ticks - boughtBefore, c.stored ? 1 : 0);
        EXPECT_EQ(engine.prefs().hasKey("bodyType"), c.stored);
        // "bodyType" holds the choice counted from 1, while the ownership key counts from 0:
        // choice 3 goes with "bodyType2".
        EXPECT_EQ(prefs("bodyType", -1), c.stored ? c.body : -1);
        EXPECT_EQ(prefs("bodyType2"), c.body == 3 && c.stored ? 1 : 0);
        // This key is not among those put back above, yet it reads 1 in the refused row too, so it
        // does not depend on a successful order.
        EXPECT_EQ(prefs("hatType4"), 1);
    }
}

TEST_F(MobilePhoneControllerTest, ChoicesOutsideTheirListsLogAndChangeNothing) {
    phone->showPlayerCosmeticsScreen();
    // With five samples, bodies accept 1 to 5 and hats 0 to 4, so these three and hat 5 give the
    // four lines counted below.
    for (int bad : {0, 6, -1}) phone->bodyTypeSample(bad);
    phone->hatTypeSample(5);
    EXPECT_EQ(phone->bodyTypeIndex, 1);
    EXPECT_EQ(phone->hatIndex, 4);
    EXPECT_EQ(Log::count("is not in its list; the choice stays"), 4u);

    engine.prefs().setInt("bodyType", 0);
    engine.prefs().setInt("hatType", 9);
    // Moves the choice away from the default first, so that the 1 found after the restore shows a
    // real fallback.
    phone->bodyTypeSample(4);
    phone->setSavedVaulesToCosmentics();
    EXPECT_EQ(phone->bodyTypeIndex, 1);
    EXPECT_EQ(phone->hatIndex, 4);
    EXPECT_EQ(Log::count("stored bodyType 0 is not in its list; 1 is chosen"), 1u);
    EXPECT_EQ(Log::count("stored hatType 9 is not in its list; 4 is chosen"), 1u);

    // Tries the values just outside 0 to 2 on both sides: three orders each make six lines, and
    // one detail panel each makes two.
    for (int bad : {-1, kItems}) {
        phone->createCar(bad);
        phone->createBike(bad);
        phone->createGun(bad);
        phone->showSecondMobileOfCars(bad);
    }
    EXPECT_EQ(Log::count("is outside the shop's list; nothing ordered"), 6u);
    EXPECT_EQ(Log::count("is outside the shop's lists; no detail opened"), 2u);
    EXPECT_EQ(call.timesRaised(), 0);
}

TEST_F(MobilePhoneControllerTest, MissingWalletRefusesPaidOrdersMissingFeedAndHubSkipTheirSteps) {
    engine.destroy(&wallet->gameObject());
    // The frame lets the destruction take effect before the phone looks for its wallet; the later
    // destroys are followed by one for the same reason.
    frames(1);
    phone->createCar(1);
    phone->createGun(0);
    EXPECT_EQ(Log::count("no cash wallet; the order is refused"), 2u);
    // A refused order must not leave the car unlocked.
    EXPECT_FALSE(engine.prefs().hasKey("Car1IsUnlocked"));
    phone->createCar(0);  // free: needs no wallet
    EXPECT_EQ(call.timesRaised(), 1);

    engine.destroy(&PassengerMsgsController::instance->gameObject());
    engine.destroy(&hub->gameObject());
    frames(1);
    phone->createBike(0);
    EXPECT_EQ(Log::count("no GameController; bike 0 is not placed"), 1u);
    // Without the hub nothing is placed, but the call is still raised, so the count goes from 1 to
    // 2.
    EXPECT_EQ(call.timesRaised(), 2);
    engine.destroy(&controls->gameObject());
    frames(1);
    phone->showMobile();
    EXPECT_EQ(Log::count("no UIManager; the phone buttons stay as they are"), 1u);
}

TEST_F(MobilePhoneControllerTest, UIManagerRelaysOpenAndClose) {
    controls->showMobile();
    EXPECT_TRUE(phoneOpen());
    controls->hideMobile();
    EXPECT_FALSE(phoneOpen());
    engine.destroy(&phone->gameObject());
    frames(1);
    // With the phone gone the manager logs a line in place of the call.
    controls->showMobile();
    EXPECT_EQ(Log::count("no phone; showMobile does nothing"), 1u);
}

}  // namespace
}  // namespace ot::test
