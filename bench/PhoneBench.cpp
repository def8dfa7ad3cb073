#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/phone/MobilePhoneController.h"
#include "platform/fx/ShineEffect.h"
#include "platform/input/VirtualInput.h"
#include "platform/vehicle/BikeController.h"
#include "platform/vehicle/CarController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kItemsPerShop = 20;

ot::GameObject& screen(ot::Engine& engine, ot::GameObject& root, const char* name) {
    ot::GameObject& s = engine.createObject(name, &root);
    s.setActive(false);
    return s;
}

void shop(ot::Engine& engine, ot::GameObject& list, ot::GameObject& panel,
          std::vector<MobilePhoneController::ObjPriceClass>& prices, std::vector<ot::Ref<ot::GameObject>>& previews) {
    for (int i = 0; i < kItemsPerShop; ++i) {
        ot::GameObject& button = engine.createObject("Item" + std::to_string(i), &list);
        ot::Image& look = button.addComponent<ot::Image>();
        engine.createObject("Shine", &button).addComponent<ot::ShineEffect>().setEnabled(false);
        ot::Text& label = engine.createObject("Price", &button).addComponent<ot::Text>();
        prices.push_back({&look, &label, 1000 + 100 * i});
        ot::GameObject& preview = engine.createObject("Preview" + std::to_string(i), &panel);
        preview.setActive(false);
        previews.push_back(&preview);
    }
}

// A phone with 20 cars, 20 bikes and 20 guns, every other car and bike bought.
MobilePhoneController& makePhone(ot::Engine& engine) {
    ot::GameObject& root = engine.createObject("Phone");
    root.setActive(false);
    auto& phone = root.addComponent<MobilePhoneController>();
    phone.canvasMain = &root.addComponent<ot::Canvas>();
    phone.homeScreen = &screen(engine, root, "Home");
    phone.carsScreen = &screen(engine, root, "Cars");
    phone.bikesScreen = &screen(engine, root, "Bikes");
    phone.gunsScreen = &screen(engine, root, "Guns");
    phone.carDetailsObjOfSecondMbl = &engine.createObject("CarDetails", &root);
    phone.bikeDetailsObjOfSecondMbl = &engine.createObject("BikeDetails", &root);
    phone.gunDetailsObjOfSecondMbl = &engine.createObject("GunDetails", &root);
    shop(engine, *phone.carsScreen, *phone.carDetailsObjOfSecondMbl, phone.carPricesList, phone.allCarsObjects);
    shop(engine, *phone.bikesScreen, *phone.bikeDetailsObjOfSecondMbl, phone.bikePricesList, phone.allBikesObjects);
    shop(engine, *phone.gunsScreen, *phone.gunDetailsObjOfSecondMbl, phone.gunsPricesList, phone.allGunsObjects);
    for (int i = 1; i < kItemsPerShop; i += 2) {
        engine.prefs().setInt("Car" + std::to_string(i) + "IsUnlocked", 1);
        engine.prefs().setInt("Bike" + std::to_string(i) + "IsUnlocked", 1);
    }
    root.setActive(true);
    engine.step(kFrame);
    return phone;
}

// Every label of the three shops from the stored keys, as each shop screen and detail panel does.
void BM_PhoneUpdatePriceTexts20PerShop(benchmark::State& state) {
    ot::Engine engine;
    MobilePhoneController& phone = makePhone(engine);
    for (auto _ : state) phone.updatePriceTexts();
}
BENCHMARK(BM_PhoneUpdatePriceTexts20PerShop);

// Opening the car shop from another screen: the panels closed with their tweens, the labels, the
// screens; a frame runs after each switch, so the panel tweens are stepped as in play.
void BM_PhoneScreenSwitchAndFrame(benchmark::State& state) {
    ot::Engine engine;
    MobilePhoneController& phone = makePhone(engine);
    for (auto _ : state) {
        phone.showCarsScreen();
        engine.step(kFrame);
    }
}
BENCHMARK(BM_PhoneScreenSwitchAndFrame);

// The same frame without the switch: the baseline of the one above.
void BM_PhoneIdleFrame(benchmark::State& state) {
    ot::Engine engine;
    makePhone(engine);
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_PhoneIdleFrame);

// A frame with a car and a bike, each driven at full throttle and steer (argument 1), or both
// standing free beside their drivers (argument 0, the baseline).
void BM_FrameWithCarAndBike(benchmark::State& state) {
    ot::Engine engine;
    ot::GameObject& player = engine.createObject("Player");
    player.setTag("Player");
    ot::GameObject& rider = engine.createObject("Rider");
    auto& car = engine.createObject("Car").addComponent<ot::CarController>();
    auto& bike = engine.createObject("Bike").addComponent<ot::BikeController>();
    engine.step(kFrame);
    if (state.range(0) != 0) {
        car.enter(&player);
        bike.enter(&rider);
    }
    ot::VirtualInput& axes = ot::VirtualInput::of(engine);
    axes.setAxis(ot::VirtualInput::kVertical, 1.0f);
    axes.setAxis(ot::VirtualInput::kVerticalBike, 1.0f);
    axes.setAxis(ot::VirtualInput::kHorizontal, 0.5f);
    for (auto _ : state) engine.step(kFrame);
    state.counters["driven"] = static_cast<double>(car.driven() + bike.driven());
}
BENCHMARK(BM_FrameWithCarAndBike)->Arg(0)->Arg(1);

}  // namespace
