// A spin control that keeps the window's fixed width on GTK: the theme gives
// the two step buttons so much room that at 70 pixels the "+" button is cut
// off and GTK complains on every layout. Narrower buttons fit both.
#pragma once

#include <utility>

template <class SpinControl>
class FixedWidthSpin : public SpinControl {
public:
    template <class... Args>
    explicit FixedWidthSpin(Args&&... args) : SpinControl(std::forward<Args>(args)...)
    {
#ifdef __WXGTK3__
        this->GTKApplyCssStyle("spinbutton button { min-width: 0; padding-left: 0; padding-right: 0; }"
                               "spinbutton entry { min-width: 0; padding-left: 2px; padding-right: 0; }");
#endif
    }
};
