#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/modal/ModalWindowButton.h"
#include "scenes/templates/ModalWindowTemplates.h"
#include "tests/support/EngineFixture.h"

namespace ot::test {

// An engine with the window templates registered, and the player's ways of touching a window.
class ModalWindowFixture : public EngineFixture {
public:
    ModalWindowFixture() { registerModalWindowTemplates(engine.resources()); }

    static constexpr const char* kButtonNormal = "Modal Windows/Buttons/Button_Normal";

    // Lines written from here on; the fixture's own set-up is left out.
    std::size_t logMark = 0;
    void markLog() { logMark = Log::size(); }
    std::vector<std::string> logSinceMark() const {
        std::vector<std::string> out;
        for (const LogLine& line : Log::linesSince(logMark)) out.push_back(line.text);
        return out;
    }
    std::size_t errorsSinceMark() const {
        std::size_t n = 0;
        for (const LogLine& line : Log::linesSince(logMark)) n += line.level != LogLevel::Info;
        return n;
    }

    void backKey() {
        engine.input().tapKey(KeyCode::Escape);
        frames(1);
    }

    // A live window of that kind, by the name every created window gets.
    template <class W>
    W* live(const std::string& name) const {
        GameObject* object = engine.findActive(name);
        return object ? object->getComponent<W>() : nullptr;
    }
    std::size_t liveCount(const std::string& name) const {
        std::size_t n = 0;
        for (GameObject* root : engine.roots()) n += root->name() == name;
        return n;
    }

    template <class W>
    static std::vector<std::string> buttonLabels(const W& window) {
        std::vector<std::string> labels;
        for (const auto& button : window.Buttons()) labels.push_back(button ? button->Label() : "<gone>");
        return labels;
    }

    // Clicks the window button with that label, as a tap on the screen would.
    template <class W>
    static bool tap(const W& window, const std::string& label) {
        for (const auto& button : window.Buttons()) {
            if (button && button->Label() == label) return button->button->click();
        }
        ADD_FAILURE() << "no button " << label;
        return false;
    }
};

}  // namespace ot::test
