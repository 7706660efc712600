#pragma once

#include <QObject>
#include <QPointer>

#include "app/window_environment.h"
#include "sections/profile_tables.h"

namespace karvela {

class CheckPanel;
class FrmKarvela;
class SizeListWindow;

// The design check of the main window: the check area's lines after every recalculation, the
// deflection limit and the self-weight tick (kept in the view settings, not in "Settings.dat"),
// and the search for the lightest passing size with its list window.
class DesignCheckCommands : public QObject {
    Q_OBJECT
public:
    DesignCheckCommands(FrmKarvela& window, WindowEnvironment environment);

    CheckPanel* checkPanel() const;
    // The list of sizes by mass while it exists.
    SizeListWindow* sizeListWindow() const;
    // The stored n and self-weight tick into the check area, before the first recalculation.
    void loadCheckSettings();
    // Shows a case's n and self-weight tick in the check area and keeps them, without
    // recalculating.
    void showCheckChoices(double deflectionLimit, bool selfWeight);
    // The check area's lines for the results shown, or empty lines while none are.
    void showCheck();

private:
    void storeCheckSettings() const;
    // The size the beam uses in Standard mode, none in the other modes.
    const ProfileSize* currentProfileSize() const;
    void cmdLightestProfile_Click();
    // Selects the size at this position of the family's list, as a click would.
    void takeProfileSize(int position);

    FrmKarvela& window_;
    WindowEnvironment environment_;
    QPointer<SizeListWindow> frmSizeList_;
};

}  // namespace karvela
