#pragma once
// The opening balances of one pay year: at the left every employee (marked
// while he has opening balances of the year), at the right a page per
// opened employee, made by the pay-sheet screens of the year (or the
// nearest earlier year's, from 2009). An employee opens once; his page is
// activated afterwards.

#include <QtWidgets/QWidget>

#include "Dock.Site.h"
#include "MVP.h"

class TGridModel;
class TGridView;

class TPayrollTrans_Opening_Presenter : public TMVPPresenter {
public:
    TPayrollTrans_Opening_Presenter(QWidget* form, int payYear);

    int PayYear() const { return FPayYear; }
    void Open(const QString& code);
    void Reload();
    int AttrOf(const QString& code) const;
    IDockSitePresenter& DockSite() { return *FDockSite; }
    TGridModel* Employees() const { return FModel; }

protected:
    void BeforeDestruction() override;

private:
    int FPayYear;
    TGridView* FGrid = nullptr;
    TGridModel* FModel = nullptr;
    IDockSitePresenterPtr FDockSite;
};
