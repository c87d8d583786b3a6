#pragma once
// The export of a pay run to the accounting product: the generator (a run
// and a document date; "Generate" builds the run's payment vouchers or
// journal entries by the stored posting configuration, shows them, and
// writes them as one zip of JSON documents), the configuration dialog (the
// GL code of every pay-item type and code, the document kind, the grouping,
// project codes, the employer's accruals, and the product's chart of
// accounts), and the preview of the documents before they are written.

#include <QtWidgets/QDialog>

#include "Lookup.Prop.h"
#include "Payroll.Accounting.Export.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSetGridModel;
class TGridView;
class TLookupEdit;

// The account map of the tree: a type's row is keyed by its type ("WA"),
// a code's row by type and code ("WA.BASIC"), the value its GL-code cell.
// The columns are the tree's; the map owns nothing.
class TcxTreeList_Map {
public:
    TcxTreeList_Map(QTreeWidget* aTreeList, int aColumn_Type, int aColumn_Code, int aColumn_Account);
    // Every row in tree order, GL codes as typed (untrimmed, maybe empty).
    Accounting::TAccountMap GetAccounts() const;
    // Every row's GL code from the map, empty where the map lacks its key;
    // a key given twice raises EDuplicateKey and changes nothing.
    void Load(const Accounting::TAccountMap& aAccounts);

private:
    QTreeWidget* FTreeList;
    int FColumn_Type, FColumn_Code, FColumn_Account;
};

class TEF_PayrollAccounting : public QDialog {
    Q_OBJECT
public:
    explicit TEF_PayrollAccounting(QWidget* owner = nullptr);
    ~TEF_PayrollAccounting() override;

    // Shows the template's map "Map1" and its first task.
    void Template_To_GUI(const Accounting::TTemplate& aTemplate);
    // Adds the map "Map1" and the task "TemplateTask1" of the form.
    void GUI_To_Template(Accounting::TTemplate& aTemplate) const;
    // The chart's text (empty: none loaded); taking one (empty bytes: none)
    // hands it to the GL-code lookup.
    QByteArray GetGLAcc() const;
    void SetGLAcc(const QByteArray& bytes);
    const Accounting::TGL_ACC& GLAcc() const { return FGLAcc; }
    const ILookupPropPtr& GLAccLookupProp() const { return FGLAccLookupProp; }

    // "PV" rebuilds the grouping list with "Employee" first; "JE" without.
    void SetDocType(const QString& docType);
    void SetGroupBy(const QString& groupBy);
    QString EmployeeDocPerProcess_Caption() const;
    QString GLAccLastSaved_Caption() const;
    bool GLAccRemove_Visible() const;

    // What the buttons do: a chart of another company is taken only when
    // the user agrees; removing a loaded chart asks first.
    void LoadGLFile();
    void RemoveGLFile();
    // The GL code a row shows: its own, else (a code's row) its type's.
    QString DisplayedAccount(const QTreeWidgetItem* item) const;

    QTreeWidget* Tree() const { return FTree; }
    QRadioButton* PV() const { return FPV; }
    QRadioButton* JE() const { return FJE; }
    QComboBox* GroupBy() const { return FGroupBy; }
    QCheckBox* WithProject() const { return FProject; }
    QCheckBox* EmployerJE() const { return FEmployerJE; }
    QLabel* PerProcessLabel() const { return FPerProcess; }
    QLabel* LastSavedLabel() const { return FLastSaved; }
    QPushButton* RemoveButton() const { return FRemove; }
    static constexpr int ColDescription = 0, ColCode = 1, ColAccount = 2, ColType = 3;

private:
    void CreateTreeNodes();
    void CreateGroupByItems();
    // The labels bound to the form's read-only properties.
    void NotifyBinding();

    QString FDocType = QStringLiteral("PV");
    QString FGroupByText;
    Accounting::TGL_ACC FGLAcc;
    ILookupPropPtr FGLAccLookupProp;
    std::unique_ptr<TcxTreeList_Map> FMap;
    QTreeWidget* FTree;
    QRadioButton* FPV;
    QRadioButton* FJE;
    QComboBox* FGroupBy;
    QCheckBox* FProject;
    QCheckBox* FEmployerJE;
    QLabel* FPerProcess;
    QLabel* FLastSaved;
    QPushButton* FRemove;
};

class TfmPayrollAccountingPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfmPayrollAccountingPreview(QWidget* owner = nullptr);

    // Shows the documents, vouchers on the "PV" tab and journal entries on
    // the "JE" tab, each in the order given; other kinds are left out. Only
    // journal entries: the "JE" tab is shown.
    void Visit(const std::vector<Accounting::TDocPtr>& docs);
    // Shows the lines of the document of the row on the tab shown.
    void ShowLines();

    QTabWidget* Tabs() const { return FTabs; }
    TGridView* PVGrid() const { return FPVGrid; }
    TGridView* JEGrid() const { return FJEGrid; }
    TGridView* LinesGrid() const { return FLinesGrid; }
    const std::vector<std::shared_ptr<Accounting::TPV>>& PVDocs() const { return FPVDocs; }
    const std::vector<std::shared_ptr<Accounting::TJE>>& JEDocs() const { return FJEDocs; }

private:
    std::vector<std::shared_ptr<Accounting::TPV>> FPVDocs;
    std::vector<std::shared_ptr<Accounting::TJE>> FJEDocs;
    IMemDataSetPtr FPVRows, FJERows, FPVLines, FJELines;
    TDataSetGridModel *FPVModel, *FJEModel, *FPVLinesModel, *FJELinesModel;
    QTabWidget* FTabs;
    TGridView* FPVGrid;
    TGridView* FJEGrid;
    TGridView* FLinesGrid;
};

class TfmPayrollAccounting : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmPayrollAccounting(QWidget* owner = nullptr);

    // The run chosen (0: none); choosing one sets the document date to its
    // processing date, none to the working date.
    int64_t ProcessKey() const;
    void SetProcessKey(int64_t key);
    TDateTime DocDate() const;

    // The generation run: every run the processor yields gets its save
    // dialog, its preview and its zip; a cancelled dialog skips that run.
    // Without a stored configuration it says so and opens the dialog
    // instead. Answers the zip files written.
    QStringList Generate();
    // The configuration dialog; what it holds is stored only on OK, and
    // only when nobody changed the stored configuration meanwhile.
    void Configure();

    TLookupEdit* Process() const { return FProcess; }
    QDateEdit* DocDateEdit() const { return FDocDate; }
    QLabel* ConfigureLink() const { return FConfigure; }
    QPushButton* GenerateButton() const { return FGenerate; }

private:
    void ProcessChanged();
    TLookupEdit* FProcess;
    QDateEdit* FDocDate;
    QLabel* FConfigure;
    QPushButton* FGenerate;
};
