#pragma once

class TarnAlertView;

// Told which button of an alert was pressed: 0 cancel, 1 action. The alert is already off the
// screen when this runs.
class TarnAlertViewDelegate {
  public:
    virtual ~TarnAlertViewDelegate() = default;
    virtual void tarnAlertViewClickedButtonAtIndex(TarnAlertView* alert, int index) = 0;
};
