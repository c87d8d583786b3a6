#pragma once
// "New Location": one traveller's places of one year, the entry form of the
// location page. The year's days are drawn on a navigator, the days with a
// place as bands (coloured by his work calendar), beside the grid of the
// location rows. Days selected on the navigator get the place picked on
// the map dialog (from today on: a past day's place is never set or
// moved); "Map" on a row moves the row's place; "Clear All" clears a date
// range from today on. Everything stays in the page's object until the
// page is saved through its tool bar.

#include <QtWidgets/QWidget>
#include <map>
#include <memory>
#include <set>

#include "BO.h"
#include "Grid.YearNavigator.h"
#include "Report.FormSet.Screens.h"
#include "TA.BO.Intf.h"
#include "TA.Calendar.MVP.h"

class QPushButton;
class TMap;

class TfmLocationNew : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLocationNew(QWidget* owner = nullptr);
    ~TfmLocationNew() override;

    // Called by name by the presenter; the set-up runs once code and year
    // are known.
    Q_INVOKABLE void SetYear(int value);
    Q_INVOKABLE void SetCode(const QString& value);
    // The page's object (the form set's; a cancel reads a new one).
    Q_INVOKABLE void SetBO(const IBOPtr& bo);

    TGridView* FormSetGrid() override { return FGrid; }
    TGridColumns FormSetColumns() override;
    void SetGridFormSet(TGridFormSet& set) override;

    TGridYearNavigator* Navigator() const { return FNavigator; }
    const std::shared_ptr<TMap>& Map() const { return FMap; }
    const IBO_TA_LocationPtr& BO() const { return FBO; }
    // What a selection of days does: the map dialog, then a place for every
    // selected day from the processor's first date on.
    void CalNavClick();
    // "Map" on the focused row.
    void ShowCoordinate();
    // "Clear All": the confirmation, then the range cleared from today on.
    void ClearAll();

    // How a day is drawn: its text and background, and the band it is a
    // piece of (false: no band).
    struct TDayLook {
        QColor Text;
        QColor Background;
        bool Banded = false;
        TGridYearNavigator::TDayBand Band;
    };
    TDayLook LookOf(TDateTime day) const;
    // Where a band piece of the day is rounded: at its start when the day
    // before has no place, the day begins its month or its week; at its end
    // likewise.
    static void BandEnds(TDateTime day, const std::function<bool(TDateTime)>& located, bool& roundStart, bool& roundEnd);

private:
    class TObserver;
    void SetUp();
    void Repaint();
    void EnsureEditing();
    void ReadCalendar();
    bool Located(TDateTime day) const;
    int FYear = 0;
    QString FCode;
    bool FSetUp = false;
    IBO_TA_LocationPtr FBO;
    std::shared_ptr<TObserver> FObserver;
    std::shared_ptr<TMap> FMap;
    TGridFormSet* FSet = nullptr;
    // Day type and session by day number, of the employee's work calendar.
    std::map<int64_t, std::pair<int, bool>> FCalendar;
    std::set<int64_t> FLocated;
    TGridYearNavigator* FNavigator;
    TGridView* FGrid;
    QPushButton* FMapButton;
    QPushButton* FClearAll;
};
