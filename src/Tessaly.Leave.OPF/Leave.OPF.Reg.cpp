// The leave bindings: per key, the business object and the client module.
// So far the holiday calendars and leave groups, whose default records new
// employees take.

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

class TOPF_LV_Code : public TDataSnapOPF {
public:
    TOPF_LV_Code(QString boKey, QString dscKey)
        : FBOKey(std::move(boKey))
        , FDSCKey(std::move(dscKey))
    {
    }
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override
    {
        return std::make_shared<TCustom_BOPF_DSC>(cls, broker, FBOKey, FDSCKey);
    }

private:
    QString FBOKey, FDSCKey;
};

namespace {
const std::vector<QString> kLeaveOPFKeys { "LV.LeaveGroup.OPF", "LV.Calendar.OPF" };
const TRegistrationUnit kLeaveOPFUnit(
    [] {
        TDataSnapOPFCatalog::Register(kLeaveOPFKeys,
            { std::make_shared<TOPF_LV_Code>(QStringLiteral("LV.LeaveGroup.BO"), QStringLiteral("LV.LeaveGroup.DSC")),
                std::make_shared<TOPF_LV_Code>(QStringLiteral("LV.Calendar.BO"), QStringLiteral("LV.Calendar.DSC")) },
            1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(kLeaveOPFKeys, 1); });
} // namespace
