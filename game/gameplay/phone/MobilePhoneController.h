#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Inspectable.h"
#include "engine/Ref.h"
#include "engine/WiredEvent.h"
#include "game/events/GameEvent.h"

namespace ot {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace ot

class ComboPointsController;

// The in-game phone of the open world, on the phone's canvas: a home screen, a dial pad, the car,
// bike and gun shops, an AI and a help screen and the clothes shop.
//
// A shop item i is the same index in the shop's price list, its preview list and the hub's spawn
// list of that kind. Cars and bikes are bought once and stay owned ("Car" + i + "IsUnlocked",
// "Bike" + i + "IsUnlocked"); car 0 and bike 0 are free; a gun is paid at every order. An order
// pays, reports through the message feed, closes the phone and asks the hub to place the item.
//
// Clothes: five categories, each with its sample buttons (child 1 of a sample is its lock marker),
// a price label whose parent is the label's panel, and a price per item. Body and trousers number
// their items from 1, the other three from 0; the stored choice ("bodyType", ...) uses those
// numbers, the owned keys ("bodyType" + position, ...) the list positions.
//
// The phone's open state lives in which of the HUD's two phone buttons is shown.
class MobilePhoneController : public ot::Component, public ot::Inspectable {
    OT_CLASS(MobilePhoneController, ot::Component)

public:
    static void registerMethods(ot::ClassInfo& cls);

    static constexpr float kPanelTweenSeconds = 0.5f;
    static constexpr float kCallHideSeconds = 1.0f;
    static constexpr const char* kNotEnoughCash = "You don't have enough cash.";
    // The clothes order's own wording.
    static constexpr const char* kNotEnoughCashClothes = "You dont have enough cash.";
    static constexpr const char* kDeducted = "$ deducted from your account.";
    static constexpr const char* kFreeCarNumber = "0000";
    static constexpr const char* kFreeBikeNumber = "1111";
    static constexpr const char* kHatFlipKey = "hatFlip";

    // A shop item as the scene sets it.
    struct ObjPriceClass {
        // The item's list button; a shine effect sits on it or below it.
        ot::Ref<ot::Image> VehButtonImg;
        // Its object is shown while the item must still be paid for.
        ot::Ref<ot::Text> vehPriceText;
        int price = 0;
    };

    // The phone created last; reads as empty once it is gone.
    static inline ot::Ref<MobilePhoneController> instance;

    // ---- set in the scene ----
    ot::Ref<ot::Canvas> canvasMain;
    ot::Ref<GameEvent> MobileCallEvent;
    ot::WiredEvent onMobileShowEvent;
    ot::WiredEvent onMobileHideEvent;
    ot::Ref<ot::GameObject> homeScreen;
    ot::Ref<ot::GameObject> TouchPadScreen;
    ot::Ref<ot::GameObject> carsScreen;
    ot::Ref<ot::GameObject> bikesScreen;
    ot::Ref<ot::GameObject> gunsScreen;
    ot::Ref<ot::GameObject> aiScreen;
    ot::Ref<ot::GameObject> helpScreen;
    ot::Ref<ot::GameObject> playerCosmeticScreen;
    std::string vehSelectedImg;
    std::string vehUnSelectedImg;
    ot::Ref<ot::GameObject> carDetailsObjOfSecondMbl;
    ot::Ref<ot::GameObject> bikeDetailsObjOfSecondMbl;
    ot::Ref<ot::GameObject> gunDetailsObjOfSecondMbl;
    std::vector<ot::Ref<ot::GameObject>> allCarsObjects;
    std::vector<ot::Ref<ot::GameObject>> allBikesObjects;
    std::vector<ot::Ref<ot::GameObject>> allGunsObjects;
    std::vector<ObjPriceClass> carPricesList;
    std::vector<ObjPriceClass> bikePricesList;
    std::vector<ObjPriceClass> gunsPricesList;
    ot::Ref<ot::Text> inputText;

    std::vector<ot::Ref<ot::Image>> BodyTypeSamplesImgs;
    std::vector<ot::Ref<ot::Image>> TrouserTypeSamplesImgs;
    std::vector<ot::Ref<ot::Image>> TankTopTypeSamplesImgs;
    std::vector<ot::Ref<ot::Image>> HoodieTypeSamplesImgs;
    std::vector<ot::Ref<ot::Image>> HatTypeSamplesImgs;
    // The price of each sample, in list order, what choosing an item not owned costs.
    std::vector<int> BodyTypeSamplesPrices;
    std::vector<int> TrouserTypeSamplesPrices;
    std::vector<int> TankTopTypeSamplesPrices;
    std::vector<int> HoodieTypeSamplesPrices;
    std::vector<int> HatTypeSamplesPrices;
    ot::Ref<ot::Text> BodyTypePurchaseText;
    ot::Ref<ot::Text> TrouserTypePurchaseText;
    ot::Ref<ot::Text> TankTopTypePurchaseText;
    ot::Ref<ot::Text> HoodieTypePurchaseText;
    ot::Ref<ot::Text> HatTypePurchaseText;
    ot::Ref<ot::Image> HatFlipButtonImg;
    ot::Ref<ot::Text> totalPriceText;
    ot::WiredEvent onPurchaseSucessFullEvent;

    // ---- run time ----
    std::int32_t bodyTypePrice = 0;
    std::int32_t trouserPrice = 0;
    std::int32_t tankTopPrice = 0;
    std::int32_t hoodiePrice = 0;
    std::int32_t hatPrice = 0;
    std::int32_t bodyTypeIndex = 1;
    std::int32_t trouserIndex = 1;
    std::int32_t tankTopIndex = 0;
    std::int32_t hoodieIndex = 0;
    std::int32_t hatIndex = 0;

    // ---- opening, closing, screens ----
    void showMobile();
    // Leaves the screens and any open detail panel as they are: the next opening resets them.
    void hideMobile();
    void showHomeScreen();
    void showTouchPadScreen();
    void showCarsScreen();
    void showBikeScreen();
    void showGunsScreen();
    void showAIScreen();
    void showHelpScreen();
    void disableAllScreens();

    // ---- shops ----
    // One detail panel at a time: opening one closes all three first.
    void showSecondMobileOfCars(int carNo);
    void showSecondMobileOfBikes(int bikeNo);
    void showSecondMobileOfGuns(int gunNo);
    void resetSecondMobileThings();
    void setCanvasRenderModeToCamera(bool val);
    void updatePriceTexts();
    // A car or bike whose price label is switched on is still locked and is paid for first.
    void createCar(int index);
    // As createCar; for bike 0 the phone closes before the call event.
    void createBike(int index);
    void createGun(int index);

    // ---- dial pad ----
    void setTextToInputField(std::string text);
    // "0000" orders car 0 and "1111" bike 0; any other number raises the call event and closes
    // the phone a second later.
    void callFromPhone();

    // ---- clothes ----
    void showPlayerCosmeticsScreen();
    void setSavedVaulesToCosmentics();
    void bodyTypeSample(int index);
    void trouserTypeSample(int index);
    void tankTypeSample(int index);
    void hoodieTypeSample(int index);
    void hatTypeSample(int index);
    void afterModificationBackToPlayerCosmeticsScreen();
    void purchaseNewCosmetics();
    // `val` is not read: each press flips the stored switch.
    void hatFlipButtonClick(bool val);

    int cosmeticsTotal() const;

    void describeScreen(std::vector<std::string>& lines) const override;

protected:
    void awake() override;
    void start() override;

private:
    enum class Shop { Cars, Bikes, Guns };
    // One clothing category: where its data lives and how it numbers its items.
    struct Category {
        const char* keyWord;
        const char* label;
        std::vector<ot::Ref<ot::Image>>* samples;
        std::vector<int>* prices;
        ot::Ref<ot::Text>* priceText;
        std::int32_t* price;
        std::int32_t* choice;
        int firstNumber;
        int defaultChoice;
    };
    static constexpr int kCategoryCount = 5;
    enum CategoryId { kBody, kTrousers, kTankTop, kHoodie, kHat };

    // The table of the five categories, body first; its pointers reach into this phone.
    std::array<Category, kCategoryCount> categories() const;
    void chooseSample(const Category& category, int index);
    bool validChoice(const Category& category, int index) const;
    void restoreChoice(const Category& category);
    void storeChoices();
    void showTotalPanel();

    std::vector<ObjPriceClass>& pricesOf(Shop shop);
    std::vector<ot::Ref<ot::GameObject>>& previewsOf(Shop shop);
    ot::Ref<ot::GameObject>& panelOf(Shop shop);
    void showSecondMobile(Shop shop, int number);
    void resetShop(Shop shop);
    void tweenPanel(const ot::Ref<ot::GameObject>& panel, float to);
    void updateLockedLabels(std::vector<ObjPriceClass>& list, std::vector<std::string>& keys, const char* keyWord);
    static void setPriceText(ot::Text& label, int price);
    bool orderVehicle(Shop shop, int index);
    bool pay(int price, const char* notEnough);
    void switchScreen(const ot::Ref<ot::GameObject>& screen, bool resetPanels, bool refreshLabels);
    void raiseCall();
    void message(const std::string& text);
    void hatFlip(bool val);
    void setMobileButtons(bool open);
    ComboPointsController* wallet();

    // "Car" + i + "IsUnlocked" and "Bike" + i + "IsUnlocked", made once per item.
    std::vector<std::string> carKeys_;
    std::vector<std::string> bikeKeys_;
    // The detail panel open last, for the screen: none after a reset.
    int openDetail_ = -1;
    Shop openShop_ = Shop::Cars;
};
