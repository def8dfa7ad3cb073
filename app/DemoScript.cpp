#include "app/DemoScript.h"

#include "app/demo/BuiltinDemoScene.h"

namespace ot {

DemoScript DemoScript::current() {
    return DemoScript{
        "Open Town demo: the built-in demo scene, played through a short fixed script",
        BuiltinDemoScene::kBuildIndex,
        {
            "wait 0.5",
            "tap \"Add point\"",
            "tap DemoBoard.addPoint",
            "press DemoBoard.startCharge",
            "wait 0.5",
            "release DemoBoard.stopCharge",
            "call Slider.setValue 0.8",
            "call Toggle.setIsOn true",
            "call InputField.activateInputField",
            "call InputField.setText \"Sam\"",
            "key return",
            "frames 1",
            "key escape",
            "frames 1",
            "tap DemoBoard.showToast",
            "axis Horizontal 1",
            "wait 1",
            "axis Horizontal 0",
            "teleport Fountain",
            "frames 1",
            "wait 3",
            "quit",
        },
    };
}

}  // namespace ot
