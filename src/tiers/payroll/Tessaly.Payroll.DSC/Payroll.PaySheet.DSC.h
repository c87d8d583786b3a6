#pragma once
// The pay-sheet client modules by layout year. A pay sheet's main record
// carries one nested dataset per group ("D_Group1", "D_Info2" ...) and each
// group's one row a nested dataset per detail; a module declares the details
// of its layout, binds each to its field inside its group, and gives the
// money, rate, work-unit and leave-day fields of each dataset their display
// format from a table kept per dataset name. Everything else (checks,
// defaults, keys, postings) is the server module's.
//
// A pay sheet is one employee in one run: the main dataset has one row, and
// the details follow the group row under it.

#include "DataSnap.Client.h"

// Dataset name to its (field, display-metadata type) pairs, in order.
using TPaySheetMetadataCatalog = std::map<QString, std::vector<std::pair<QString, QString>>>;

class TDataSnapClient_PaySheet : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

    // The display-metadata table, filled once on first use; it never
    // changes after.
    const TPaySheetMetadataCatalog& GetMetadataCatalog();

    enum class TLayout { MY2008, MY2009, MY2016 };
    // The groups of the main record with their details, in binding order.
    static std::vector<std::pair<QString, QStringList>> Groups(TLayout layout);
    // The details in the order they are declared.
    static QStringList Details(TLayout layout);

protected:
    void DoCreateDataSets() override;
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
    // Binds each detail to its field in its group's row (the template of the
    // group when the main dataset has no row).
    void SetupNestedDataSet() override;
    virtual TLayout Layout() const = 0;

private:
    std::optional<TPaySheetMetadataCatalog> FMetadataCatalog;
    std::map<QString, TNestedDataSetPtr> FDetails;
};

class TDataSnapClient_PaySheet_MY2008 final : public TDataSnapClient_PaySheet {
public:
    using TDataSnapClient_PaySheet::TDataSnapClient_PaySheet;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.PaySheet.2008.DSM"); }
    TLayout Layout() const override { return TLayout::MY2008; }
};

class TDataSnapClient_PaySheet_MY2009 : public TDataSnapClient_PaySheet {
public:
    using TDataSnapClient_PaySheet::TDataSnapClient_PaySheet;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.PaySheet.2009.DSM"); }
    TLayout Layout() const override { return TLayout::MY2009; }
};

// The 2009 module with another service name.
class TDataSnapClient_PaySheet_MY2012 final : public TDataSnapClient_PaySheet_MY2009 {
public:
    using TDataSnapClient_PaySheet_MY2009::TDataSnapClient_PaySheet_MY2009;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.PaySheet.2012.DSM"); }
};

class TDataSnapClient_PaySheet_MY2016 final : public TDataSnapClient_PaySheet {
public:
    using TDataSnapClient_PaySheet::TDataSnapClient_PaySheet;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.PaySheet.2016.DSM"); }
    TLayout Layout() const override { return TLayout::MY2016; }
};
