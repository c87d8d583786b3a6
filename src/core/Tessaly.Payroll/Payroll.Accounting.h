#pragma once
// Posting a pay run to the accounting product: the posting input (one
// TPayrollProcess per run, one TEmployeePayroll per employee with his pay
// lines and the employer's contribution lines), the documents built from it
// (journal entries TJE, payment vouchers TPV), the posting template that
// says how (TTemplate, kept as INI text), the chart of accounts the product
// exports ("?GL_ACC" text, TGL_ACC) and the builders that turn the input
// into documents (TEmployeePayroll_To_Docs).
//
// The names live in the namespace Accounting: the claim exchange has a
// transaction line of its own called TTran.
//
// The document members are spelt in lower case because they are the member
// names of the product's import.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <memory>
#include <utility>
#include <vector>

#include "Currency.h"
#include "DateTime.h"
#include "Enumerators.h"
#include "Intf.h"

namespace Accounting {

// ---------------------------------------------------------------- input

// One line of an employee in a run: his pay items (earnings positive,
// deductions negative) or the employer's contributions.
struct TTran {
    TTran() = default;
    TTran(int aPISeq, QString aPIType, QString aPICode, QString aDefaultDesc, QString aPIDesc, QString aDesc, QString aProject, QString aJob,
        QString aTask, Currency aAmount)
        : PISeq(aPISeq), PIType(std::move(aPIType)), PICode(std::move(aPICode)), DefaultDesc(std::move(aDefaultDesc)), PIDesc(std::move(aPIDesc)),
          Desc(std::move(aDesc)), Project(std::move(aProject)), Job(std::move(aJob)), Task(std::move(aTask)), Amount(aAmount)
    {
    }
    int PISeq = 0;
    QString PIType;
    QString PICode;
    QString DefaultDesc;
    QString PIDesc;
    QString Desc;
    QString Project, Job, Task;
    Currency Amount;
};

// One employee in one run.
struct TEmployeePayroll {
    QString Employee, Name;
    QString Branch, BranchDesc;
    QString Department, DepartmentDesc;
    QString HRGroup, HRGroupDesc;
    QString Category, CategoryDesc;
    // His contribution code: the contribution accounts are chosen by it.
    QString Contrib;
    QString Description;
    QString PaymentMethod, PaymentMethodDesc;
    QString Project, Job, Task;
    Currency NetPay;
    std::vector<TTran> EmployeeTrans;
    // ER, SR, IR and HR lines.
    std::vector<TTran> EmployerTrans;
};

// One pay run.
struct TPayrollProcess {
    QString Description;
    std::vector<TEmployeePayroll> EmployeePayrolls;
    int PayMonth = 0;
    int PayYear = 0;
    TDateTime ProcDate;
};
using TPayrollProcessPtr = std::shared_ptr<TPayrollProcess>;

// The runs of a posting, one element per run; an enumerator may be started
// again with Reset.
class IEnumerator_PayrollProcess : public virtual IEnumerator<TPayrollProcessPtr> {
public:
    virtual void Reset() = 0;
};
using IEnumerator_PayrollProcessPtr = std::shared_ptr<IEnumerator_PayrollProcess>;

class IEnumerable_PayrollProcess : public virtual IInterface {
public:
    virtual IEnumerator_PayrollProcessPtr GetGenericEnumerator() = 0;
};
using IEnumerable_PayrollProcessPtr = std::shared_ptr<IEnumerable_PayrollProcess>;

// ---------------------------------------------------------------- documents

class TDoc {
public:
    virtual ~TDoc() = default;
    virtual int GetDetailCount() const = 0;
    virtual QString GetDocType() const = 0;
};
using TDocPtr = std::shared_ptr<TDoc>;

struct TJE_Detail {
    int piseq = 0;
    QString pitype, picode, project, code, description;
    Currency localcr, localdr;
    // Adds a signed amount (debit positive): the line keeps its net value
    // on one side, or 0 on both when it nets to nothing.
    void Add(Currency aAmount);
};

struct TPV_Detail {
    int piseq = 0;
    QString pitype, picode, project, code, description;
    Currency amount;
    void Add(Currency aAmount) { amount += aAmount; }
};

class TJE final : public TDoc {
public:
    int GetDetailCount() const override { return int(sdsdocdetail.size()); }
    QString GetDocType() const override { return doctype; }

    const QString doctype = QStringLiteral("JE");
    TDateTime docdate;
    QString description;
    std::vector<TJE_Detail> sdsdocdetail;
};

class TPV final : public TDoc {
public:
    int GetDetailCount() const override { return int(sdsdocdetail.size()); }
    QString GetDocType() const override { return doctype; }

    const QString doctype = QStringLiteral("PV");
    TDateTime docdate;
    QString description;
    QString description2;
    QString paymentmethod;
    QString paymentmethodcode;
    QString project;
    std::vector<TPV_Detail> sdsdocdetail;
};

// The document as one JSON object of the product's import, members in the
// order of the fields above; paymentmethodcode and the lines' piseq, pitype
// and picode stay out. Amounts are exact decimal texts ("1250.5"), never a
// binary float; the date is written as a UTC time ("2024-01-31T00:00:00.000Z")
// without a shift, the product reading it as the date it names. Other
// classes of TDoc are a programming error (EAssertionFailed).
QByteArray DocToJson(const TDoc& aDoc);

// The items whose lines in the documents have no ledger account, each once
// (by type and code) in the order first met, named by the line's caption
// with its type and code ("Meal Allowance (AL.MEAL)"): the product would
// take them without an account.
QStringList LinesWithoutAccount(const std::vector<TDocPtr>& aDocs);

// ---------------------------------------------------------------- template

struct TTemplateTask {
    QString Name;
    QString Map;
    // "PV": payment vouchers; anything else: journal entries.
    QString DocType;
    // "Employee" (also when empty), "Branch", "Department", "HRGroup" or
    // "Category".
    QString GroupBy;
    // "PICode": lines merged by type and code; other non-empty: by type;
    // empty: not merged.
    QString Merge;
    // "Project", "Job" or "Task": lines carry that cost code and are kept
    // apart by it.
    QString ProjectInfo;
    bool GenerateEmployerJE = false;
    bool MultipleEmployerJE = false;
    bool operator==(const TTemplateTask&) const = default;
};

// key -> ledger account; keys are a type ("AL"), a type and code ("AL.MEAL"),
// or the same with "PM" for payment methods. Order kept; the first of two
// equal keys wins.
using TAccountPair = std::pair<QString, QString>;
using TAccountMap = std::vector<TAccountPair>;

class TTemplate {
public:
    // A map under a new name; a name already present raises EDuplicateKey.
    void AddMap(const QString& aName, const TAccountMap& aAccounts);
    void AddTasks(const std::vector<TTemplateTask>& aTasks);
    const std::vector<TTemplateTask>& GetTasks() const { return FTasks; }
    // The map's pairs in order; empty when no map has the name.
    TAccountMap MapOf(const QString& aName) const;
    // The account of type.code, else of the type alone (a type.code whose
    // account is empty falls back too); empty when neither is mapped.
    // Keys compare exactly, with case.
    QString AccountOf(const QString& aName, const QString& aPIType, const QString& aPICode) const;

    // INI text: each task a section holding "Map", each map a section of
    // its name. Sections and keys match without regard to case; of keys
    // that repeat within a section the first is kept, on load and on save.
    void LoadFromText(const QString& aText);
    QString ToText() const;
    void LoadFromFile(const QString& aFileName);
    // Written beside the file and renamed over it when complete: a save that
    // fails half-way leaves the earlier file as it was (EUserError).
    void SaveToFile(const QString& aFileName) const;

private:
    const TAccountMap* FindMap(const QString& aName) const;
    std::vector<std::pair<QString, TAccountMap>> FMaps; // in the order added
    std::vector<TTemplateTask> FTasks;
};

// ---------------------------------------------------------------- chart

struct TAccount {
    QString Code;
    QString Description;
    bool operator==(const TAccount&) const = default;
};

// The chart of accounts as the accounting product exports it: the line
// "?GL_ACC", header lines ";Name=value" (Version, CompanyName, TimeStamp in
// ISO 8601) and one line per account, "code","description".
struct TGL_ACC {
    std::vector<TAccount> Accounts;
    QString CompanyName;
    QDateTime TimeStamp; // UTC; invalid when not given
    QString Version;

    // Text that does not begin with "?GL_ACC" gives an empty record.
    static TGL_ACC FromBytes(const QByteArray& aBytes);
    // UTF-8 without a byte-order mark, CR LF line ends.
    QByteArray ToBytes() const;
    // Written beside the file and renamed over it when complete.
    void SaveToFile(const QString& aFileName) const;
    static TGL_ACC LoadFromFile(const QString& aFileName);
};

// ---------------------------------------------------------------- builders

class IEmployeePayroll_To_Doc : public virtual IInterface {
public:
    virtual std::vector<TDocPtr> GetDocs() = 0;
    virtual void Process(const TEmployeePayroll& aPayroll, const TTemplateTask& aTask) = 0;
};
using IEmployeePayroll_To_DocPtr = std::shared_ptr<IEmployeePayroll_To_Doc>;

class IEmployeePayroll_To_Doc_Factory : public virtual IInterface {
public:
    virtual IEmployeePayroll_To_DocPtr New(TDateTime aDocDate, const TTemplate& aTemplate) = 0;
};
using IEmployeePayroll_To_Doc_FactoryPtr = std::shared_ptr<IEmployeePayroll_To_Doc_Factory>;

// What the builders share: the date, the template and the documents made,
// in creation order. Lines are put in order when the documents are asked
// for, so a document many employees feed is sorted once.
class TEmployeePayroll_To_Doc : public TInterfacedObject, public virtual IEmployeePayroll_To_Doc {
public:
    TEmployeePayroll_To_Doc(TDateTime aDocDate, const TTemplate& aTemplate) : FDocDate(aDocDate), FTemplate(aTemplate) {}
    std::vector<TDocPtr> GetDocs() override;

protected:
    virtual void SortLines() = 0;
    TDateTime FDocDate;
    const TTemplate& FTemplate;
    std::vector<TDocPtr> FDocs;
};

// Payment vouchers: one per payment method, group and project value.
class TEmployeePayroll_To_PV final : public TEmployeePayroll_To_Doc {
public:
    // A chart text naming an account twice raises EDuplicateKey.
    TEmployeePayroll_To_PV(TDateTime aDocDate, const TTemplate& aTemplate, const QByteArray& aGLAcc);
    ~TEmployeePayroll_To_PV() override;
    void Process(const TEmployeePayroll& aPayroll, const TTemplateTask& aTask) override;

protected:
    void SortLines() override;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// Journal entries of the employees' pay, one per group, closed by the net
// pay credited to the payment method's account.
class TEmployeePayroll_To_Employee_JE final : public TEmployeePayroll_To_Doc {
public:
    TEmployeePayroll_To_Employee_JE(TDateTime aDocDate, const TTemplate& aTemplate);
    ~TEmployeePayroll_To_Employee_JE() override;
    void Process(const TEmployeePayroll& aPayroll, const TTemplateTask& aTask) override;

protected:
    void SortLines() override;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// Accrual entries of the employer's contributions: each one a debit on its
// expense account and a credit on the liability account of its pair (ER to
// EE, SR to SE, IR to IE, HR to HA).
class TMY_EmployeePayroll_To_Employer_JE final : public TEmployeePayroll_To_Doc {
public:
    TMY_EmployeePayroll_To_Employer_JE(TDateTime aDocDate, const TTemplate& aTemplate);
    ~TMY_EmployeePayroll_To_Employer_JE() override;
    void Process(const TEmployeePayroll& aPayroll, const TTemplateTask& aTask) override;

protected:
    void SortLines() override;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

class TMY_EmployeePayroll_To_Employer_JE_Factory final : public TInterfacedObject, public virtual IEmployeePayroll_To_Doc_Factory {
public:
    IEmployeePayroll_To_DocPtr New(TDateTime aDocDate, const TTemplate& aTemplate) override;
};

class TEmployeePayroll_To_Employer_JE_FactoryCatalog {
public:
    // The Malaysian factory, whatever the country.
    static IEmployeePayroll_To_Doc_FactoryPtr New(const QString& aCountry);
};

// The documents of one run: vouchers, then employee entries, then employer
// entries, each in creation order; a document without lines is dropped.
// Only the template's first task is used; the template must hold one.
class TEmployeePayroll_To_Docs {
public:
    // Over a run's employees given at once: Process builds the documents.
    TEmployeePayroll_To_Docs(QString aCountry, TDateTime aDocDate, const std::vector<TEmployeePayroll>& aPayrolls, const TTemplate& aTemplate,
        QByteArray aGLAcc);
    // Over a run's employees given by batches, so that a large run is never
    // held whole: Add each batch in the run's order, then Finish. The
    // documents are those of the employees given at once in that order.
    TEmployeePayroll_To_Docs(QString aCountry, TDateTime aDocDate, const TTemplate& aTemplate, QByteArray aGLAcc);
    ~TEmployeePayroll_To_Docs();
    void Process();
    void Add(const std::vector<TEmployeePayroll>& aPayrolls);
    void Finish();
    const std::vector<TDocPtr>& GetDocs() const { return FDocs; }

private:
    QString FCountry;
    TDateTime FDocDate;
    const std::vector<TEmployeePayroll>* FPayrolls = nullptr;
    const TTemplate& FTemplate;
    QByteArray FGLAcc;
    // The builders of the documents being made (none before the first Add
    // and after Finish).
    struct TBuilders;
    std::unique_ptr<TBuilders> FBuilders;
    std::vector<TDocPtr> FDocs;
};

} // namespace Accounting
