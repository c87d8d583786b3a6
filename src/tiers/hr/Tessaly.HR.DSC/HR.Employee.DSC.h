#pragma once
// The client module of the employee record ("HR.Employee.DSC", server
// "HR.Employee.DSM"): the employee with his seven details, each bound to the
// main dataset's nested field of its name. Amounts, rates and work units
// show by the program's display formats; the change history reads by its
// post date, then in the order entered.

#include <map>

#include "DataSnap.Client.h"

class TDSC_Employee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

    // The detail datasets, in the order the module declares them.
    static const QStringList& NestedNames();
    // Per dataset ("Main" or a detail), the fields and the display-metadata
    // type (the option holding the format) each shows by.
    using TMetadataCatalog = std::map<QString, std::vector<std::pair<QString, QString>>>;
    const TMetadataCatalog& GetMetadataCatalog();

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Employee.DSM"); }
    void DoCreateDataSets() override;
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
    void SetupNestedDataSet() override;

private:
    TNestedDataSetPtr FAllowance, FDeduction, FChild, FHistory, FManager, FClaim, FTaxBenefit;
    std::shared_ptr<TMetadataCatalog> FMetadataCatalog;
};
