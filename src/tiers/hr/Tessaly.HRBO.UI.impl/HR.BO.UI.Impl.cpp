/*
 * Adds to the employee and loan objects the rules that question the user while a record is edited,
 * saved or deleted. Field rules run as a value is validated or changed, and record rules before a
 * post, a save or a delete. A refusal either throws EAbort, which stops the step, or writes the
 * earlier state back into the field. The tax category and its override flag set each other, so
 * their rules write only values that differ. On save, the proposed history lines are added to the
 * History detail before the changes are sent.
 */
#include "HR.BO.UI.Impl.h"

#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "Exact.h"
#include "Options.h"

#include <QtCore/QHash>

#include "App.Clock.h"
#include "BO.Question.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Client.Delta.h"
#include "SQL.Clauses.h"
#include "DataSnap.Module.h"
#include "DataSnap.ResStr.h"
#include "Element.h"
#include "Format.h"
#include "Handle.Registry.h"
#include "HR.BO.Default.h"
#include "HR.BO.Employee.Context.h"
#include "HR.History.List.h"
#include "Payroll.Core.h"
#include "Payroll.MY.PCBCategory.Resolver.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.ResStr.HR.h"

namespace {

// Ten-thousandths in one ringgit (one child).
constexpr int64_t kUICurrencyUnit = 10000;
const QString kChangeHistoryForm = QStringLiteral("Employee.ChangeHistory.Form");
const QString kCheckFieldModule = QStringLiteral("HR.Employee.CheckField.DSM");

// Sets a field only when its value differs: the tax-category rules set each
// other's fields, and an equal value must not start the other rule again.
void UISetIfChanged(IBO& bo, const QString& field, const TVariant& value)
{
    // Two nulls are equal, but null and an empty string are not: the field is then written.
    const TVariant now = bo.GetFieldValue(field);
    if (now.IsNull() == value.IsNull() && (now.IsNull() || now.AsString() == value.AsString()))
        return;
    bo.SetFieldValue(field, value);
}

// The number of children a category counts ("C2.KA2.5": 2.5).
Currency UIChildrenOf(IBO& bo)
{
    return TPCBCategory::ChildrenOf(bo.GetFieldValue(QStringLiteral("TaxCategory")).AsString());
}

int UIChildRows(IBO& bo)
{
    // An absent Child detail counts as no rows.
    const auto child = bo.Find(QStringLiteral("Child"));
    const auto rows = Supports<IDataStoreController>(child);
    return rows ? rows->RecordCount() : 0;
}

QString UITaxCategory(IBO& bo, Currency children)
{
    return TPCBCategory::GetTaxCategory(bo.GetFieldValue(QStringLiteral("Gender")).AsString(), bo.GetFieldValue(QStringLiteral("MaritalStatus")).AsString(),
        children, bo.GetFieldValue(QStringLiteral("SpouseWorking")).AsBoolean());
}

} // namespace

// --- Save and delete ------------------------------------------------------------------

void TBO_HR_EMP_UI_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    const auto broker = BrokerOf(bo);
    const auto rows = bo.DataStore()->Rows();
    if (!broker || !rows->HasChanges())
        return;
    // The history is handed only to a holder of the wages' right: a user
    // whose record comes without it saves his change without proposing
    // lines he could neither see nor write.
    const auto history = bo.Find(QStringLiteral("History"));
    // Without a History detail the whole proposal is skipped and the save goes on.
    const auto historyRows = Supports<IDataStoreController>(history);
    if (!history || !historyRows)
        return;
    const auto module = TDSPModuleFactory::New(kCheckFieldModule);
    if (!module)
        RaiseResString(rc_ServiceNotFound, { kCheckFieldModule });

    // The check sees the changes as the save will send them, and the list by
    // a handle that ends with this step.
    auto list = std::make_shared<THistoryList>();
    {
        // The module reaches the list only by the handle passed in the delta, so the lease must
        // last until ApplyUpdates returns; the shared pointer keeps the list for the steps after
        // it.
        THandleLease lease(list);
        auto delta = ClientChangesOf(rows);
        delta->OptionalParams().Set(QStringLiteral("HistoryList"), TVariant(lease.Handle()));
        module->ApplyUpdates(*broker, *delta);
    }
    // Nothing worth recording was found, so no form is shown.
    if (list->Items.empty())
        return;
    // The default type is filled in before the form opens, so the user may still change it line by
    // line.
    const QString type = TBO_HR_Default::NewHistoryType(Self<IBO>(&bo));
    for (auto& entry : list->Items)
        entry.HistoryType = type;

    auto* cursor = dynamic_cast<IDataStoreController*>(&bo);
    if (!TQuestions::Current()->ShowForm(kChangeHistoryForm, std::make_shared<TElement<std::vector<THistory>>>(list->Items))) {
        // A cancelled form puts the employee back in edit before the abort ends the save, so the
        // changes stay open on the screen.
        if (cursor)
            cursor->Edit();
        throw EAbort();
    }

    // One save can cover several employees, so ticked lines are grouped by the employee's AutoKey.
    // The map holds pointers into list->Items, which must not be resized until the loop below is
    // done.
    QHash<int64_t, std::vector<const THistory*>> byEmployee;
    for (const auto& entry : list->Items)
        if (entry.Selected)
            byEmployee[entry.Key].push_back(&entry);
    if (byEmployee.isEmpty() || !cursor)
        return;
    // Remembers the user's row, or -1 when there is none, because the loop moves the cursor
    // through every employee.
    const int current = rows->Eof() ? -1 : rows->RecNo();
    for (cursor->First(); !cursor->Eof(); cursor->Next()) {
        const auto it = byEmployee.constFind(bo.GetFieldValue(QStringLiteral("AutoKey")).AsInt64());
        if (it == byEmployee.constEnd())
            continue;
        // History rows are appended under the employee the cursor stands on, so he is put in edit
        // first and posted after his last line.
        cursor->Edit();
        for (const THistory* entry : *it) {
            historyRows->Append();
            history->SetFieldValue(QStringLiteral("HistoryType"), TVariant(entry->HistoryType));
            history->SetFieldValue(QStringLiteral("Description"), TVariant(entry->Description));
            historyRows->Post();
        }
        cursor->Post();
    }
    if (current >= 0 && current < rows->RecordCount())
        rows->SetRecNo(current);
}

void TBO_HR_EMP_UI_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    const QString code = bo.GetFieldValue(QStringLiteral("Code")).AsString();
    // No attendance session days means nothing extra is lost, and the delete goes on without a
    // question.
    if (THR_BOContext::AttendanceSessionDays(bo, code) == 0)
        return;
    if (!TQuestions::Confirm(TQuestionKind::Confirmation,
            FormatResString(rc_DeletingEmployeeWillAlsoDeleteAllTimeAttendanceRecords_DoYouStillWantToContinue, { code })))
        throw EAbort();
}

// --- Fields --------------------------------------------------------------------------

void TBO_HR_EMP_UI_Rule_Name::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    const auto broker = BrokerOf(bo);
    // Without a broker there is no company to look in, and a null name cannot repeat another.
    if (!broker || value.IsNull())
        return;
    const QString name = value.AsString();
    // Among the employees the user may see: through his view of HR_EMP.
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Name")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    // The employee's own AutoKey is excluded, otherwise typing his stored name again would be
    // reported as a duplicate.
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Name"), SQLParam(TVariant(name))));
    where->Add(std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("AutoKey"), SQLParam(TVariant(bo.GetFieldValue(QStringLiteral("AutoKey")).AsInt64()))));
    select->SetWhere(where);
    const auto same = DataSnapReadConnection(*broker)->Open(select);
    if (same->Eof())
        return;
    // Aborting during validation leaves the field with its previous name.
    if (!TQuestions::Confirm(TQuestionKind::Information, FormatResString(rc_EmployeeNameAlreadyExists, { name })))
        throw EAbort();
}

void TBO_HR_EMP_UI_Rule_IsActive::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Only a change to inactive is questioned. This also ends the second run of the rule that the
    // refusal below starts by writing true.
    if (value.IsNull() || value.AsBoolean())
        return;
    const QString code = bo.GetFieldValue(QStringLiteral("Code")).AsString();
    const Currency balance = THR_BOContext::LoanBalance(bo, code);
    if (balance <= Currency())
        return;
    if (!TQuestions::Confirm(TQuestionKind::Confirmation, FormatResString(rc_EmployeeStillHasLoanBalance_DoYouStillWantToContinue, { code, FormatFloat(TDisplayFormat::Amount(), Exact(balance)) })))
        bo.SetFieldValue(field, TVariant(true));
}

void TBO_HR_EMP_UI_Rule_ResignDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Clearing the date needs no question, and the refusal below relies on this when it writes
    // null and starts the rule again.
    if (value.IsNull() || value.AsDateTime().IsNull())
        return;
    const QString code = bo.GetFieldValue(QStringLiteral("Code")).AsString();
    const Currency balance = THR_BOContext::LoanBalance(bo, code);
    if (balance <= Currency())
        return;
    if (!TQuestions::Confirm(TQuestionKind::Confirmation, FormatResString(rc_EmployeeStillHasLoanBalance_DoYouStillWantToContinue, { code, FormatFloat(TDisplayFormat::Amount(), Exact(balance)) })))
        bo.SetFieldValue(field, TVariant());
}

void TBO_HR_EMP_UI_Rule_Nationality::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString nationality = value.IsNull() ? QString() : value.AsString();
    // An employee already in category 2 is left alone, so a change from one foreign nationality to
    // another gives no second notice.
    if (nationality == QLatin1String("MY") || bo.GetFieldValue(QStringLiteral("SOCSOType")).AsInteger() == 2)
        return;
    bo.SetFieldValue(QStringLiteral("SOCSOType"), TVariant(2));
    // One notice: what was set, and where the EPF he pays is set.
    TQuestions::Inform(QStringList({ LoadResString(rc_EmployerMustMakeSOCSOContributionForForeignWorkers), LoadResString(rc_ForeignWorkerSOCSOAndEIS),
        LoadResString(rc_ForeignWorkerEPFByContributionGroup) })
                           .join(QStringLiteral("\r\n\r\n")));
}

void TBO_HR_EMP_UI_Rule_TaxCategory::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Typing a category switches the override on, and emptying it switches the override off. When
    // the override rule cleared the category itself, the flag is already false and the chain ends
    // here.
    UISetIfChanged(bo, QStringLiteral("OverrideTaxCategory"), TVariant(!value.IsNull() && !value.AsString().isEmpty()));
}

void TBO_HR_EMP_UI_Rule_OverrideTaxCategory::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    // Only dropping the override can add child rows. The question is asked in validation, so a
    // refusal comes before either field has changed.
    if (value.IsNull() || value.AsBoolean())
        return;
    const Currency children = UIChildrenOf(bo);
    if (children <= Currency() || UIChildRows(bo) > 0)
        return;
    // Half a child asks for a row of its own: 2.5 children are 3 rows.
    const int rows = int((children.Raw() + kUICurrencyUnit / 2) / kUICurrencyUnit);
    if (!TQuestions::Confirm(TQuestionKind::Confirmation, FormatResString(rc_DoYouWantToAddRowsInChildDetail, { rows })))
        throw EAbort();
}

void TBO_HR_EMP_UI_Rule_OverrideTaxCategory::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The count comes from the text of TaxCategory, so it is read before the lines below replace
    // or clear that text.
    const Currency children = UIChildrenOf(bo);
    if (!value.IsNull() && value.AsBoolean()) {
        // The children are those of the category, not the child rows: an empty category gives a
        // computed category without children, whatever the detail holds.
        UISetIfChanged(bo, QStringLiteral("TaxCategory"), TVariant(UITaxCategory(bo, children)));
        return;
    }
    // The same condition as in DoValidate, so rows are added just when the user was asked about
    // them.
    if (children > Currency() && UIChildRows(bo) == 0) {
        const auto child = bo.Find(QStringLiteral("Child"));
        const auto rows = IntfCast<IDataStoreController>(child);
        // 2.5 children are 25000 / 10000 = 2 whole rows; the 0.5 left over becomes one more row
        // with its own rate.
        const int64_t whole = children.Raw() / kUICurrencyUnit;
        for (int64_t i = 0; i < whole; ++i) {
            rows->Append();
            rows->Post();
        }
        if (children - Currency::FromUnits(whole) > Currency()) {
            rows->Append();
            child->SetFieldValue(QStringLiteral("Rate"), TVariant(Currency::Parse(u"0.5")));
            rows->Post();
        }
    }
    UISetIfChanged(bo, QStringLiteral("TaxCategory"), TVariant(QString()));
}

void TBO_HR_EMP_UI_Rule_SysCalcTaxCategory::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    // With the override on, the text from the base rule stands.
    if (bo.GetFieldValue(QStringLiteral("OverrideTaxCategory")).AsBoolean())
        return;
    const auto child = bo.Find(QStringLiteral("Child"));
    const auto rows = Supports<IDataStoreController>(child);
    if (!rows)
        return;
    TChildArray children;
    for (rows->First(); !rows->Eof(); rows->Next())
        children.push_back(TChild::New(child->GetFieldValue(QStringLiteral("DOB")).AsDateTime(), child->GetFieldValue(QStringLiteral("TaxCode")).AsString(),
            child->GetFieldValue(QStringLiteral("Rate")).AsCurrency(), 0));
    // The category is worked out for the application clock's current year, from the child rows as
    // they stand now, posted to the database or not.
    text = TTaxCategoryResolver(TAppClock::Today().Year())
               .CategoryOf(bo.GetFieldValue(QStringLiteral("Gender")).AsString(), bo.GetFieldValue(QStringLiteral("MaritalStatus")).AsString(), children,
                   bo.GetFieldValue(QStringLiteral("SpouseWorking")).AsBoolean());
}

void TBO_HR_EMP_UI::CreateRules(IRules& rules)
{
    // The employee's own rules come first and the screen's are added to them. A rule added without
    // a field name acts on the record, the others on the field named.
    TBO_HR_EMP::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_EMP_UI_Rule>());
    rules.Add(QStringLiteral("Name"), std::make_shared<TBO_HR_EMP_UI_Rule_Name>());
    rules.Add(QStringLiteral("IsActive"), std::make_shared<TBO_HR_EMP_UI_Rule_IsActive>());
    rules.Add(QStringLiteral("ResignDate"), std::make_shared<TBO_HR_EMP_UI_Rule_ResignDate>());
    rules.Add(QStringLiteral("Nationality"), std::make_shared<TBO_HR_EMP_UI_Rule_Nationality>());
    rules.Add(QStringLiteral("TaxCategory"), std::make_shared<TBO_HR_EMP_UI_Rule_TaxCategory>());
    rules.Add(QStringLiteral("OverrideTaxCategory"), std::make_shared<TBO_HR_EMP_UI_Rule_OverrideTaxCategory>());
    rules.Add(QStringLiteral("SysCalcTaxCategory"), std::make_shared<TBO_HR_EMP_UI_Rule_SysCalcTaxCategory>());
}

// --- Loans ---------------------------------------------------------------------------

namespace {

// The sum of a field over a detail's rows, those a filter takes; the
// detail's cursor is left where it stood.
Currency UIDetailSum(IBO& bo, const QString& detail, const QString& field, const std::function<bool(const IDS&)>& takes = {})
{
    const auto child = bo.Find(detail);
    if (!child)
        return Currency();
    const IMemDataSetPtr rows = child->DataStore()->Rows();
    // The question must not move the row the user is on in the detail grid, so the position is
    // kept and put back after the sum.
    const int current = rows->RecNo();
    Currency sum;
    // Null amounts are skipped, and an absent filter takes every row.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (!takes || takes(*rows))
            if (const auto value = rows->FieldByName(field); !value->IsNull())
                sum = sum + value->AsCurrency();
    if (current >= 0 && current < rows->RecordCount())
        rows->SetRecNo(current);
    return sum;
}

} // namespace

void TBO_HR_Loan_UI_Rule::DoBeforePost(IBO& bo)
{
    TRule_BO::DoBeforePost(bo);
    // Each instalment counts, so a partly paid schedule is still compared with the whole loan.
    const Currency scheduled = UIDetailSum(bo, QStringLiteral("Schedule"), QStringLiteral("Amount"));
    const Currency lent = UIDetailSum(bo, QStringLiteral("Transaction"), QStringLiteral("DR"), [](const IDS& row) {
        const QString type = row.FieldByName(QStringLiteral("TransType"))->AsString();
        return type == QLatin1String("LA") || type == QLatin1String("LI");
    });
    // The comparison is exact: 1,300.00 lent against 1,299.96 scheduled asks the user, and a
    // refusal stops the post.
    if (lent == scheduled)
        return;
    if (!TQuestions::Confirm(TQuestionKind::Information, FormatResString(rc_LoanScheduleDiffersFromLoan, { lent, scheduled })))
        throw EAbort();
}

void TBO_HR_Loan_UI::CreateRules(IRules& rules)
{
    TBO_HR_Loan::CreateRules(rules);
    rules.Add(std::make_shared<TBO_HR_Loan_UI_Rule>());
}
