/*
 * Enters the company's profile, the payroll masters and the pending items through bindings, writes
 * a meal allowance export, and runs a month end by pressing the wizard's own button. RunMonthEnd
 * learns which run it made by comparing the month's runs before and after, and answers its key;
 * OpenPaySheet takes a run and an employee to open a sheet of it. A step that cannot be carried
 * out raises EUserError, and a failed month end adds what the scripted dialogs were told
 * meanwhile.
 */
#include "Scenario.Payroll.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

#include "App.Zip.h"
#include "Dialog.Service.h"
#include "Errors.h"
#include "Form.Factory.h"
#include "Offscreen.Kit.h"
#include "PaySheet.MVP.AddOn.h"
#include "Payroll.Setup.FormSets.h"

namespace {

// The month-end runs of the pay month, as the run's service looks for
// them: a month may have several, each of other employees.
QSet<int64_t> PayrollMonthEndRuns(int year, int month)
{
    // A new binding is made and loaded at each call, so the call after a month end sees the run
    // saved since the call before it. A month without runs gives an empty set.
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, TScenarioRecords::Broker(), QStringLiteral("Payroll.Process.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("No package of this build serves Payroll.Process.OPF"));
    binding->Params().Set(QStringLiteral("PayYear"), TVariant(year));
    binding->Params().Set(QStringLiteral("PayMonth"), TVariant(month));
    binding->Params().Set(QStringLiteral("IsMonthEnd"), TVariant(1));
    binding->Load();
    QSet<int64_t> runs;
    const IMemDataSetPtr rows = binding->Persistence()->Records();
    for (rows->First(); !rows->Eof(); rows->Next())
        runs.insert(rows->FieldByName(QStringLiteral("PRKey"))->AsInt64());
    return runs;
}

// What the screens told since the count of questions was taken.
QString PayrollToldSince(size_t before)
{
    // Without scripted dialogs there is nothing to read and the text is empty. The count taken
    // earlier is the index of the first new question: with 3 asked then and 5 now, entries 3 and 4
    // are joined.
    const auto dialogs = std::dynamic_pointer_cast<TScriptedQuestions>(TDialogs::Current());
    if (!dialogs)
        return QString();
    QStringList told;
    for (size_t i = before; i < dialogs->Asked().size(); ++i)
        told << dialogs->Asked()[i].Text;
    return told.join(QStringLiteral(" | "));
}

// A box of a screen by its name; a screen without it raises.
template <class T>
T* PayrollChild(QWidget& screen, const char* name)
{
    // The search goes through nested children and matches type as well as name, so a box of that
    // name but another class raises too.
    auto* found = screen.findChild<T*>(QLatin1String(name));
    if (!found)
        throw EUserError(QStringLiteral("The screen %1 has no %2").arg(screen.objectName(), QLatin1String(name)));
    return found;
}

// Taken before a step and handed to PayrollToldSince after it, so that messages of earlier steps
// stay out of the error text. Without scripted dialogs it is 0.
size_t PayrollAskedSoFar()
{
    const auto dialogs = std::dynamic_pointer_cast<TScriptedQuestions>(TDialogs::Current());
    return dialogs ? dialogs->Asked().size() : 0;
}

} // namespace

void TScenarioPayroll::SaveProfile(const TScenarioProfile& p, const IDataSnapBrokerPtr& through)
{
    // A given broker saves the profile as another program would, for instance the one
    // TScenarioCompany::AdministratorsProgram answers; null takes the broker of the scenario's
    // records.
    const IBOBindingPtr binding
        = TBOBinding::New(TPersistenceClass::Single, through ? through : TScenarioRecords::Broker(), QStringLiteral("Payroll.Profile.OPF"));
    if (!binding)
        throw EUserError(QStringLiteral("No package of this build serves Payroll.Profile.OPF"));
    // The profile is loaded and changed in place, not appended: a particular left empty is not put
    // in the list below and keeps what the company has.
    const IBOPtr record = binding->Load();
    // The profile screen's fields of each particular.
    static const std::pair<const char*, QString TScenarioProfile::*> fields[] {
        { "CompanyName", &TScenarioProfile::CompanyName }, { "BRN2", &TScenarioProfile::RegistrationNo },
        { "BRN", &TScenarioProfile::OldRegistrationNo }, { "Address1", &TScenarioProfile::Address1 }, { "Address2", &TScenarioProfile::Address2 },
        { "Address3", &TScenarioProfile::Address3 }, { "PostCode", &TScenarioProfile::PostCode }, { "City", &TScenarioProfile::City },
        { "State", &TScenarioProfile::State }, { "Phone1", &TScenarioProfile::Phone }, { "EMail", &TScenarioProfile::EMail },
        { "EPF_EmployerNo", &TScenarioProfile::EPFEmployerNo }, { "SOC_EmployerNo_201407", &TScenarioProfile::SOCSOEmployerNo },
        { "Tax_EmployerNo", &TScenarioProfile::TaxEmployerNo },
    };
    TScenarioFields f;
    // The member pointer picks the particular for each field. Mind the two registration numbers:
    // "BRN2" takes RegistrationNo, while "BRN" takes OldRegistrationNo.
    for (const auto& [field, member] : fields)
        TScenarioRecords::Give(f, field, p.*member);
    f.insert(f.end(), p.More.begin(), p.More.end());
    TScenarioRecords::Set(*record, f);
    binding->Save();
}

void TScenarioPayroll::AddPaymentMethod(const TScenarioPaymentMethod& m)
{
    TScenarioFields f { { QStringLiteral("Code"), TVariant(m.Code) }, { QStringLiteral("Description"), TVariant(m.Description) },
        { QStringLiteral("PayType"), TVariant(m.PayType) } };
    TScenarioRecords::Give(f, "Bank", m.Bank);
    TScenarioRecords::Give(f, "BankAccNo", m.BankAccNo);
    f.insert(f.end(), m.More.begin(), m.More.end());
    TScenarioRecords::New(TSetup_PR::NewPaymentMethod(), f);
}

void TScenarioPayroll::AddAllowance(const TScenarioAllowance& a)
{
    // The rate is written even when zero, unlike an employee's wages; only an empty TaxCode is
    // left out.
    TScenarioFields f { { QStringLiteral("Code"), TVariant(a.Code) }, { QStringLiteral("Description"), TVariant(a.Description) },
        { QStringLiteral("Rate"), TVariant(TBcd::FromCurrency(a.Rate)) }, { QStringLiteral("AllowanceType"), TVariant(a.AllowanceType) } };
    TScenarioRecords::Give(f, "TaxCode", a.TaxCode);
    f.insert(f.end(), a.More.begin(), a.More.end());
    TScenarioRecords::New(TSetup_PR::NewAllowance(), f);
}

QString TScenarioPayroll::AddDeduction(const TScenarioDeduction& d)
{
    // The kind first: its rule gives the code and the contributions.
    TScenarioFields f { { QStringLiteral("DeductionType"), TVariant(d.DeductionType) } };
    // Comes after the kind so that a given code replaces the one the rule gave; an empty one
    // leaves the rule's.
    TScenarioRecords::Give(f, "Code", d.Code);
    f.emplace_back(QStringLiteral("Description"), TVariant(d.Description));
    f.emplace_back(QStringLiteral("Rate"), TVariant(TBcd::FromCurrency(d.Rate)));
    f.insert(f.end(), d.More.begin(), d.More.end());
    // The code is read from the saved record, since it may be the rule's and not d.Code.
    return TScenarioRecords::New(TSetup_PR::NewDeduction(), f).Record->GetFieldValue(QStringLiteral("Code")).AsString();
}

QString TScenarioPayroll::WriteMealExport(const QString& path, const std::vector<std::pair<QString, QString>>& rows, const QByteArray& lineEnd)
{
    // The values are joined as they come, without quoting, so a code or day must hold no comma,
    // and the day must already be in the form the import reads. Each line, the last included, ends
    // with lineEnd.
    QByteArray text = "EMPLOYEE,CODE,POSTDATE,RATE" + lineEnd;
    for (const auto& [employee, day] : rows)
        text += (employee + QStringLiteral(",MEAL,") + day + QStringLiteral(",50.00")).toLatin1() + lineEnd;
    // The hash is taken twice: the second runs over the hexadecimal text of the first, so the
    // entry is not the plain MD5 of the csv. It covers the exact bytes, so the same rows with
    // another lineEnd give another hash.
    const QByteArray inner = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
    TZipWriter zip;
    zip.AddBytes(QStringLiteral("pending.allowance.csv"), text);
    zip.AddBytes(QStringLiteral("pending.allowance.hash"), QCryptographicHash::hash(inner, QCryptographicHash::Md5).toHex());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(zip.ToBytes()) < 0)
        throw EUserError(QStringLiteral("The export %1 was not written").arg(path));
    return path;
}

void TScenarioPayroll::AddPendingItem(const TGridFormSetSetup& kind, const TScenarioPendingItem& item, const std::function<void(IBO& row)>& more)
{
    const IBOBindingPtr binding = kind.NewBinding(TScenarioRecords::Broker());
    // The grid of the item's month, as the pending screens open it.
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(item.Date.Year(), item.Date.Month(), 1)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EndOfMonth(item.Date.Year(), item.Date.Month())));
    binding->Load();
    const IBOPtr row = binding->Append();
    // One date serves as both transaction and post date; an item that needs them apart gives
    // PostDate in More, which goes in later.
    TScenarioFields f { { QStringLiteral("Employee"), TVariant(item.Employee) }, { QStringLiteral("TransDate"), TVariant(item.Date) },
        { QStringLiteral("PostDate"), TVariant(item.Date) }, { QStringLiteral("Amount"), TVariant(item.Amount) } };
    TScenarioRecords::Give(f, "Description", item.Description);
    f.insert(f.end(), item.More.begin(), item.More.end());
    TScenarioRecords::Set(*row, f);
    // Gets the row itself, with its fields set and not yet saved, for what a list of fields cannot
    // express.
    if (more)
        more(*row);
    binding->Save();
}

int64_t TScenarioPayroll::RunMonthEnd(int year, int month, const std::function<void(QWidget& wizard)>& adjust)
{
    const QString formId = QStringLiteral("Form.Payroll.Processor.MonthEnd");
    // Owned here, so the wizard is deleted on each way out, a raise included.
    const std::unique_ptr<QWidget> wizard(TFormFactoryCatalog::New(formId, nullptr));
    if (!wizard)
        throw EUserError(QStringLiteral("No package of this build serves the form %1").arg(formId));
    const size_t asked = PayrollAskedSoFar();
    // Must be read before the press. The keys are kept, not just their number, so that the new one
    // can be told from the runs the month already has.
    const QSet<int64_t> before = PayrollMonthEndRuns(year, month);
    PayrollChild<QSpinBox>(*wizard, "edYear")->setValue(year);
    PayrollChild<QSpinBox>(*wizard, "edMonth")->setValue(month);
    // Runs once year and month are set and before the wizard is shown. It must leave those two as
    // they are: the new run is looked for under the year and month passed in.
    if (adjust)
        adjust(*wizard);
    wizard->resize(TOffscreenKit::CaptureSize);
    wizard->show();
    PayrollChild<QPushButton>(*wizard, "edProcess")->click();
    TOffscreenKit::ProcessEvents();
    QSet<int64_t> made = PayrollMonthEndRuns(year, month);
    made.subtract(before);
    // With run 11 before and runs 11 and 12 after, 12 is left and answered. No new run, or more
    // than one, gives 0 and raises below.
    const int64_t run = made.size() == 1 ? *made.begin() : 0;
    if (!run)
        throw EUserError(QStringLiteral("No month-end run of %1/%2 was made: %3").arg(month).arg(year).arg(PayrollToldSince(asked)));
    return run;
}

TScenarioPaySheet::TScenarioPaySheet(IMVPPresenterPtr presenter)
    : FPresenter(std::move(presenter))
{
    // The pay sheet's document is the presenter's first child; its model's
    // selection is the sheet.
    if (FPresenter->GetPresenters().Count() > 0)
        FSheet = Supports<IBO>(FPresenter->GetPresenters().Item(0)->GetModel()->GetSelection());
    FWindow = FPresenter->GetView()->GetWidget();
    // A presenter without a child, or whose selection is no business object, leaves FSheet null;
    // raising here means that a constructed object has its sheet.
    if (!FSheet)
        throw EUserError(QStringLiteral("The pay-sheet screen holds no pay sheet"));
}

TScenarioPaySheet::~TScenarioPaySheet()
{
    // The order matters: the presenter closes while its window still exists and is let go before
    // the window is deleted. A null window is fine, as deleting null does nothing.
    FPresenter->Close();
    FPresenter.reset();
    delete FWindow.data();
}

std::unique_ptr<TScenarioPaySheet> TScenarioPayroll::OpenPaySheet(int payYear, int64_t run, const QString& employee)
{
    IMVPPresenterPtr presenter = TPaySheetFactory::New(payYear, run, employee);
    if (!presenter)
        throw EUserError(QStringLiteral("No pay-sheet screen of %1 opened").arg(payYear));
    auto sheet = std::make_unique<TScenarioPaySheet>(std::move(presenter));
    // A presenter without a window still gives a usable sheet; only the sizing and showing are
    // skipped. The caller owns the result, and letting it go closes the screen.
    if (QWidget* window = sheet->Window()) {
        window->resize(TOffscreenKit::CaptureSize);
        window->show();
    }
    return sheet;
}
