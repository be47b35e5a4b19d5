#pragma once
#include <memory>
#include <optional>

#include "LibraryCheck.h"
#include "com/screens/manicureEngine.h"

namespace game {

class SavedNotice;

// The nail designer as a screen: opened from the hand care, it leads back there or to
// the hub. The back button and the back key step back from nail mode and the finished
// look to hand mode, and ask before leaving from hand mode; the finished look saves
// pictures and changes its backdrop.
class manicureScreen : public manicureEngine {
public:
    explicit manicureScreen(ScreenRoutes routes);
    ~manicureScreen() override;

    // The screen's back button, and the back key in "manicureScreen".
    void manicureAnimClicked();
    // The menu bar's back button (the finished look shows the bar).
    void backClicked();

    // The "picture saved" notice of the last picture taken, while the screen keeps it.
    const SavedNotice* savedNotice() const { return notice_.get(); }

    static SymbolContract artContract();
    // The symbols the screen creates by name as it plays: the nail's decorations, the
    // hands' tattoos and ring slots, every strip with its elements, the paint patterns
    // and the confirmation panel.
    static std::vector<SymbolContract> playContracts();
    static void linkClasses(rt::Library& library);

protected:
    void savePressed() override;
    void changeBg() override;
    void doneShown() override;

private:
    void setUp() override;
    void saveClicked();
    void leaveTo(ScreenId next);
    void destroyMakeup();

    ScreenRoutes routes_;
    rt::Handle backBtn_, animBtn_, blitzDone_;
    std::unique_ptr<SavedNotice> notice_;
    bool leaving_ = false;
    // Where the back button stands in hand and nail mode (the finished look moves it).
    std::optional<rt::Point> backHome_;
};

}  // namespace game
