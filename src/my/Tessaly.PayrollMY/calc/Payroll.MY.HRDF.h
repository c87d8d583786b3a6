#pragma once
// The HRDF levy. A pay run only marks its month pending in PT_HRDF (Status 1,
// the rate in percent); the levy of all pays of that month is computed here
// at once and written to PT_TRANS as a "WH" row (the wages that count for
// HRDF, ContribAttr bit 16) and an "HR" row (the levy) per employee and pay
// run, then the month is marked done (Status 0).
//
// THRDFProcessor is what reports and forms call before reading HRDF figures.
// THRDFProcessorFactory hands out the plain processor (THRDFProcessorUI, no
// progress shown), so a report computes the levy in whatever program loads
// it; a program that shows progress registers its own kind instead.

#include <functional>
#include <memory>
#include <vector>

#include <QtCore/QString>

#include "Bcd.h"
#include "Currency.h"
#include "DB.Intf.h"
#include "Exact.h"

class IDataSnapBroker;

// One employee in one pay run of the month.
class THRDFItem {
public:
    THRDFItem(const QString& aEmployee, const QString& aProject, const QString& aJob, const QString& aTask, bool aCitizen)
        : FCitizen(aCitizen), FEmployee(aEmployee), FJob(aJob), FProject(aProject), FTask(aTask)
    {
    }

    Currency Amount() const { return FAmount; }
    void SetAmount(Currency value) { FAmount = value; }
    Currency Remuneration() const { return FRemuneration; }
    void SetRemuneration(Currency value) { FRemuneration = value; }
    bool Citizen() const { return FCitizen; }
    const QString& Employee() const { return FEmployee; }
    const QString& Job() const { return FJob; }
    const QString& Project() const { return FProject; }
    const QString& Task() const { return FTask; }

private:
    Currency FAmount;
    bool FCitizen;
    QString FEmployee;
    QString FJob;
    QString FProject;
    Currency FRemuneration;
    QString FTask;
};

// The levy of citizens: remuneration times the rate (a fraction), cut to the
// scale of the column it is stored in. Non-citizens keep their amount.
class THRDFCalculator {
public:
    THRDFCalculator(const Exact& aRate, int aPrecision, int aScale);
    void Calculate(const std::vector<THRDFItem*>& aItems) const;
    Currency Levy(Currency aRemuneration) const;

private:
    Exact FRate;
    int FPrecision;
    int FScale;
};

// Computes and writes the levy of one pending month in one transaction (a
// savepoint when the caller holds one). The month's PT_HRDF row is locked
// and checked to be still pending inside that transaction: a month another
// connection has already done, or whose row changed meanwhile, is left as
// it is. A failure rolls everything back and leaves the month pending.
class THRDFSubProcessor {
public:
    // aRate in percent. Answers whether the month was computed.
    bool Process(const IDBConnectionPtr& aConn, int64_t aAutoKey, int aYear, int aMonth, const TBcd& aRate);
};

// The levy of a pending month as its computation would write it, read and
// never written: per run and employee paid in the month that the connection
// reads (a restricted user's, through his views), his HRDF wages ("WH") and
// levy ("HR"), each of his own rows alone, with the project, job and task
// the rows would carry. A user who may not write the month's levy, every
// employee's, reads his employees' so.
struct THRDFPendingLine {
    int64_t PRKey = 0;
    QString Employee;
    Currency Wages;
    Currency Levy;
    QString Project;
    QString Job;
    QString Task;
};
std::vector<THRDFPendingLine> PendingHRDFLevy(const IDBConnectionPtr& aConn, int aYear, int aMonth, const TBcd& aRate);

class THRDFProcessor {
public:
    virtual ~THRDFProcessor() = default;
    // Every pending month, oldest first.
    virtual void ProcessAll(const IDBConnectionPtr& aConn) = 0;
    // The pending month of one pay period; nothing when it is not pending.
    virtual void ProcessMonth(const IDBConnectionPtr& aConn, int aYear, int aMonth) = 0;
};
using THRDFProcessorPtr = std::unique_ptr<THRDFProcessor>;

// Holds the one processor kind a program may register in place of the
// plain one.
class THRDFProcessorFactory {
public:
    using TCreate = std::function<THRDFProcessorPtr()>;

    // A second registration fails an assertion; the first stays.
    static void Register(TCreate aCreate);
    template <class T>
    static void Register()
    {
        Register([] { return THRDFProcessorPtr(std::make_unique<T>()); });
    }
    // Back to the plain processor.
    static void UnRegister();
    // The registered kind, else the plain processor with the null sink.
    static THRDFProcessorPtr New();
};

// Runs a step of a levy processor (ProcessAll, ProcessMonth), again after a
// lock conflict, at most three times in all. Each month is its own
// transaction that takes the month's row and checks it is still pending:
// when two users compute at once, the second waits for the first, is refused
// the row the first has just marked done, and its next pass no longer finds
// that month pending, so the levy is written once.
void RunHRDFLevyStep(THRDFProcessor& aProcessor, const IDBConnectionPtr& aConn,
    const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& aStep);

// The levy months as the HRDF summary lists them, newest first: each PT_HRDF
// record (AutoKey, PayYear, PayMonth, Rate) with the count of employees the
// month levied (Headcount), their levy (HRDF) and remuneration base
// (Remuneration) over all its pay runs. An employee without levy counts in
// none of them; a month whose runs wrote no levy rows is not listed.
IDSPtr OpenHRDFSummary(const IDBConnectionPtr& aConn);
// The same of the broker's company, read through its user's views.
IDSPtr OpenHRDFSummary(const IDataSnapBroker& broker);
