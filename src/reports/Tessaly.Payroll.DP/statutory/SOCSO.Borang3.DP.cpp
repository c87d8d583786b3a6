/*
 * Copies the HR_EMP rows of the month's leavers into memory with one select and hands them to
 * PublishForm.
 */
#include "SOCSO.Borang3.DP.h"

void TDP_SOCSO_Borang3::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_SOCSO_EmployeeForm::Process(broker, connection);
    TDateTime first, last;
    MonthRange(first, last);
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.*"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    AddSelection(select);
    // Both conditions must hold. An employee with a null ResignDate or a null SOCSOType is left
    // out, since in SQL a comparison with null is not true.
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.ResignDate"), TValueDate::New(first), TValueDate::New(last)),
        std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("A.SOCSOType"), TValueInteger::New(0)) }));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*connection->Open(select));
    PublishForm(main);
}
