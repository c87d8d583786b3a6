#pragma once
// The employee list: 88 columns of the employee record (code, name, the
// active flag, new IC, department, branch and join date shown, the rest for
// the user to show), among them three
// computed from the record (age and service year today, the PCB tax
// category: the one set by hand, else the one the employee's status and
// children give) and two showing a description for a stored key (the
// bank's alias, the attendance reward script's description). Each computed
// column reads its values for every row in one statement, once a load;
// without "Show Employee Wages" there is no wages column at all. Rows drag
// onto report parameter forms; the company's added fields come as hidden
// columns.

#include <map>

class QLineEdit;

#include "HR.Browse.Form.h"
#include "HR.Employee.Columns.h"

// Above the list a search box keeps the rows whose code, name or new IC
// number holds what is typed (without regard to case, dashes of an IC
// number aside).
class TBF_Employee : public THRBrowseForm {
    Q_OBJECT
    Q_PROPERTY(int Loads READ Loads)
public:
    Q_INVOKABLE explicit TBF_Employee(QWidget* owner = nullptr);
    bool ShowEmployeeWages() const { return FShowWages; }
    // How often the computed columns were read (once a load).
    int Loads() const { return FLoads; }
    QLineEdit* Search() const { return FSearch; }
    void BrowseShown() override;
    // Whether a row of these values is kept for the text searched.
    static bool Matches(const QString& search, const QString& code, const QString& name, const QString& newIC);

protected:
    TGridColumns Columns(const IMemDataSetPtr& rows) override;

private:
    void ApplySearch();
    bool FShowWages = false;
    int FLoads = 0;
    QLineEdit* FSearch = nullptr;
};
