#pragma once
// The runs of one past pay year by pay month, December first, under the
// year's opening balances; a label per month (and "Opening") jumps to the
// first tile of that month and is enabled only while the month has one.
// Its tiles open as those of "Open Payroll" do: a run's document, the
// year's opening balances. Brought to the front after this program wrote
// runs or opening balances, it reads the year again.

#include <QtWidgets/QWidget>

#include "Document.Rows.h"
#include "Grid.GroupArrange.h"
#include "MVP.h"

class QLabel;
class TOpenPayroll_Controller;

class TPastPayroll_GroupsCreator : public TInterfacedObject, public virtual IGroupsCreator {
public:
    explicit TPastPayroll_GroupsCreator(int year)
        : FYear(year)
    {
    }
    // "Opening" with the count of the year's employees with opening
    // balances, then a group per month from December to January.
    TGroups CreateGroups() override;

private:
    int FYear;
};

class TPastPayroll_Form : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPastPayroll_Form(QWidget* owner = nullptr);

    TGroupArrangeView* Tiles() const { return ListView1; }
    QLabel* Title() const { return lbTitle; }
    // "Month0" ("Opening") to "Month12" ("December").
    QLabel* MonthLabel(int month) const;

private:
    friend class TPastPayroll_Presenter;
    QLabel* lbTitle;
    TGroupArrangeView* ListView1;
    std::vector<QLabel*> FMonths;
};

// Jumps to the first tile of its month, past the opening group.
class TCommand_SelectMonth : public TMVPCommand {
public:
    TCommand_SelectMonth(const QString& id, int month, TGroupArrangeView* view)
        : TMVPCommand(id)
        , FMonth(month)
        , FView(view)
    {
    }
    int Month() const { return FMonth; }

protected:
    void DoExecute() override;

private:
    int FMonth;
    TGroupArrangeView* FView;
};

class TPastPayroll_Presenter {
public:
    // Over the form the catalog makes for "Payroll.Past.Open.Form".
    TPastPayroll_Presenter(TPastPayroll_Form* form, int year);
    // The year's browser shown as a document of the running program; its
    // form keeps the presenter.
    static QWidget* Open(int year);

    int Year() const { return FYear; }
    const std::vector<std::shared_ptr<TCommand_SelectMonth>>& Commands() const { return FCommands; }
    // Reads the year's runs again; the month commands follow them.
    void Refresh();
    // Refresh, once this program wrote runs or opening balances since.
    void CheckRows();

private:
    TPastPayroll_Form* FForm;
    int FYear;
    std::shared_ptr<TOpenPayroll_Controller> FController;
    std::vector<std::shared_ptr<TCommand_SelectMonth>> FCommands;
    TRowsStamp FStamp;
};
