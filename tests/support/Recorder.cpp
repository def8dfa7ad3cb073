/*
 * Records calls made by name as text steps: the registered methods format their argument, if they
 * take one, and hand it to note, which adds the label, or drops the step when the probe has no
 * trace.
 */
#include "tests/support/Recorder.h"

namespace ot::test {

std::string Trace::joined() const {
    std::string out;
    for (const auto& s : steps) {
        // Steps a:awake and a:start give "a:awake a:start"; no steps give an empty string.
        if (!out.empty()) out += ' ';
        out += s;
    }
    return out;
}

void Probe::registerMethods(ClassInfo& cls) {
    cls.method("tick", &Probe::tick);
    cls.method("tock", &Probe::tock);
    cls.method("takeInt", &Probe::takeInt);
    cls.method("takeText", &Probe::takeText);
    cls.method("takeFloat", &Probe::takeFloat);
    cls.method("takeBool", &Probe::takeBool);
    cls.method("takeObject", &Probe::takeObject);
}

void Probe::tick() {
    ++ticks;
    note("tick");
}
void Probe::tock() { note("tock"); }
void Probe::takeInt(int v) { note("int=" + std::to_string(v)); }
void Probe::takeText(std::string v) { note("text=" + v); }
// std::to_string writes six decimals, so 1.5 is recorded as float=1.500000.
void Probe::takeFloat(float v) { note("float=" + std::to_string(v)); }
void Probe::takeBool(bool v) { note(std::string("bool=") + (v ? "true" : "false")); }
void Probe::takeObject(Ref<GameObject> v) { note("object=" + (v ? v->name() : std::string("none"))); }

}  // namespace ot::test
