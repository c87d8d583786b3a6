#pragma once
// The editor of one employee: the header (code, name, active, second name,
// job title, the identity-card button, manager and traveller) above thirteen
// pages (personal, grouping, family, payroll, allowances, deductions, claim
// limits, tax benefits, note, more, history, children and the manager's
// scope). Age and service year are shown as of today; the tax category is
// chosen from the 23 the PCB rules give only while it is overridden, else
// the computed one is shown. Without "Show Employee Wages" the wages field
// and the allowance, deduction and history pages are hidden; the data
// still travels with the record. The scope page shows only for a manager.

#include <QtWidgets/QWidget>

#include "DateTime.h"
#include "Report.FormSet.Screens.h"

class IDataSnapBroker;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TBOGridModel;
class TLookupEdit;
class TPictureEdit;

class TEF_Employee : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Employee(QWidget* owner = nullptr);
    ~TEF_Employee() override;
    void BindEditors(TEntryFormBinder& binder) override;

    QTabWidget* Pages() const { return FPages; }
    // The page of a caption ("Payroll Info."), or nothing.
    QWidget* Page(const QString& caption) const;
    bool PageShown(const QString& caption) const;
    bool ShowEmployeeWages() const { return FShowWages; }
    QLabel* AgeLabel() const { return FAge; }
    QLabel* ServiceYearLabel() const { return FServiceYear; }
    // The tax categories the drop-down offers, in order.
    static QStringList TaxCategoryChoices();
    // "1 yrs 2 mths", "11 mths", "" as the service label shows them.
    static QString ServiceText(TDateTime joinDate, TDateTime resignDate, TDateTime today);
    // The EPF a pay run of the month takes of an employee of a contribution
    // group, in words, from the group's rates ("A" the statutory rate of the
    // month, "11%" a share of the EPF wages, "5" a fixed amount a month):
    // the statutory employer 12 % is 13 % on a month's wages up to
    // RM5,000.00, and from the month after the 60th birthday (from 2019)
    // the statutory rates are 0 % and 4 %, after the 75th nothing. Shown
    // under the employee's contribution group on the payroll page.
    static QString EPFRuleText(const QString& employeeRate, const QString& employerRate, bool pensionPublicSector, int year, int month);
    // "Read MyKad": the first card of the reader copied into the record being
    // edited (a record in Browse is refused); a reader that cannot read, or
    // no card, is told once and changes nothing.
    Q_INVOKABLE void ReadMyKad();

    // The manager's scope: the (branch, department) rows "Add" appends for
    // the ticked codes of the two lists (nothing or everything ticked is any
    // code, ""), leaving out those the scope holds ("branch,department");
    // none, with clearAll, when both are any: the manager then covers every
    // employee.
    static std::vector<std::pair<QString, QString>> ScopeRowsToAdd(const QStringList& branches, int branchRows, const QStringList& departments,
        int departmentRows, const QStringList& existing, bool& clearAll);
    // "Add" on the scope page, with the codes ticked in its two lists.
    Q_INVOKABLE void AddScope();
    QTableWidget* BranchPicks() const { return FBranchPicks; }
    QTableWidget* DepartmentPicks() const { return FDepartmentPicks; }
    TGridView* DetailGrid(const QString& dataSet) const;

private:
    void RecordChanged();
    void ShowDerived();
    void ShowLookupTexts();
    void ShowRecord();
    bool FShowingRecord = false;
    // "Load..." and "Clear" of the photo, while the record is being edited.
    void LoadPhoto();
    void ClearPhoto();
    // The parts the constructor builds, in its order: the header above the
    // pages, a page of fields (of the table of pages, by its place), and the
    // note, more and children's pages' own parts.
    void AddHeader(QVBoxLayout* layout, const std::shared_ptr<IDataSnapBroker>& broker);
    void AddFieldPage(int index, const std::shared_ptr<IDataSnapBroker>& broker);
    // A field's editor named, bound and placed with its caption (none: no
    // label) in the page's grid; answers the cell beside it.
    QHBoxLayout* AddField(QGridLayout* grid, QWidget* page, QWidget* w, const QString& caption, const QString& field, int row, int column);
    // What some fields have beside or under them: the EPF rule, age,
    // service year, the EIS note, the computed tax category.
    void AddFieldNotes(QGridLayout* grid, QWidget* page, QHBoxLayout* cell, QWidget* w, const QString& field, int row, int column, int perColumn);
    void AddNotePage();
    void AddMorePage();
    void AddChildNotes();
    QWidget* AddPage(const QString& caption);
    TGridView* AddDetailPage(const QString& caption, const QString& dataSet, const QString& itemName, const std::vector<std::pair<QString, QString>>& columns);
    TEntryFormBinder* FBinder = nullptr;
    QTabWidget* FPages;
    std::vector<std::pair<QString, QWidget*>> FPageList; // caption, page, in order
    struct TBinding {
        QWidget* Widget;
        QString Field;
        // What a refusal of the box's value names (its label's words).
        QString Caption = QString();
    };
    std::vector<TBinding> FBindings;
    struct TDetail {
        QString DataSet;
        TGridView* Grid;
        TBOGridModel* Model;
        std::vector<std::pair<QString, QString>> Columns;
    };
    std::vector<TDetail> FDetails;
    struct TLookupText {
        TLookupEdit* Edit;
        QLabel* Text;
        QString Field;
    };
    std::vector<TLookupText> FLookupTexts;
    QTableWidget* FBranchPicks = nullptr;
    QTableWidget* FDepartmentPicks = nullptr;
    QLabel* FAllEmployees = nullptr;
    QWidget* FEISCategory = nullptr;
    QLabel* FEISCategoryLabel = nullptr;
    QLabel* FEISNote = nullptr;
    // The EPF of the employee's contribution group in words (with where a
    // foreign worker's is set), and the group it was read for.
    QLabel* FEPFRule = nullptr;
    QString FEPFRuleGroup;
    // Said under it when the employee has a bank account and his payment
    // method writes no bank file (cash or cheque).
    QLabel* FPaymentNote = nullptr;
    TPictureEdit* FPhoto = nullptr;
    TLookupEdit* FDocNo = nullptr;
    QLabel* FAge;
    QLabel* FServiceYear;
    QLabel* FSysTaxCategory;
    QWidget* FTaxCategory;
    QWidget* FWages;
    QLabel* FWagesLabel;
    bool FShowWages = false;
};
