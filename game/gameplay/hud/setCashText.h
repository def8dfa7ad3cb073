#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ot {
class Text;
}

// The open world's cash label: the stored cash, a space and "$", every frame.
class setCashText : public ot::Component {
    OT_CLASS(setCashText, ot::Component)

public:
    ot::Ref<ot::Text> cashText;

protected:
    void update() override;

private:
    bool reportedMissingLabel_ = false;
    int shownCash_ = 0;
    std::string shownText_;
};
