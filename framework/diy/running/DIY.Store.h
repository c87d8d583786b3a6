#pragma once
// The company's store of customisation objects: user scripts (SY_DIY rows of
// type 4: a description, the text as UTF-8 in "Data", a GUID given when the
// row is first saved) and the objects that file them under a customisation
// point (SY_DIY_OBJECT: ObjectID, DIYType and the script's GUID). Both are
// reached through their bindings, "System.DIY.Script.OPF" and
// "System.DIY.Object.OPF", opened with the parameter "GUID"; this is the one
// writer of those tables, and TScriptProvider the one reader of the scripts.
//
// Deleting a script deletes the objects that file it, through the objects'
// own module ("System.DIY.Object.DSM"), in the same transaction: the delete
// rules other packages plug into that module (a script an overtime code
// still uses) judge every way a script goes.
//
// Every signed-in user reads them (the settings of every screen that names a
// script show it). A script is written by the holder of the right that keeps
// them all, or of the right of every kind it is filed under
// (TDIYScriptRights); a new one, filed by its writer afterwards, by the
// holder of any of those rights, the filing then judging its kind.

#include "DB.Connection.h"
#include "DataSnap.Client.h"
#include "DataSnap.Module.h"
#include "DataSnap.OPF.h"

namespace SystemDIY {
inline const QString ScriptDSM = QStringLiteral("System.DIY.Script.DSM");
inline const QString ObjectDSM = QStringLiteral("System.DIY.Object.DSM");
inline const QString ScriptDSC = QStringLiteral("System.DIY.Script.DSC");
inline const QString ObjectDSC = QStringLiteral("System.DIY.Object.DSC");
inline const QString ScriptOPF = QStringLiteral("System.DIY.Script.OPF");
inline const QString ObjectOPF = QStringLiteral("System.DIY.Object.OPF");
inline const QString ScriptBO = QStringLiteral("System.DIY.Script.BO");
inline const QString ObjectBO = QStringLiteral("System.DIY.Object.BO");
// The DIYType of a script.
constexpr int DIYType_Script = 4;
} // namespace SystemDIY

class TDSM_System_DIY_Script : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.DIY.Script.DI"); }
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_System_DIY_Object : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.DIY.Object.DI"); }
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// A changed or deleted script, under its GUID as stored and as sent, needs
// the right that keeps every script or the right of each kind the GUID is
// filed under.
class TDSPRule_DIY_Script_Right : public TDSPRule_Write {
public:
    TDSPRule_DIY_Script_Right();
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// An object filing a script under a kind, as stored and as sent, needs the
// right that keeps every script or the kind's.
class TDSPRule_DIY_Object_Right : public TDSPRule_Write {
public:
    TDSPRule_DIY_Object_Right();
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// A new script: its GUID (upper case, in braces) unless the writer brought
// one (a shipped template is kept under its index GUID), DIYType 4 and the
// first data version; the GUID goes back to the client.
class TDSPRule_DIY_Script_New : public TDSPRule_Write {
public:
    TDSPRule_DIY_Script_New();
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A deleted script takes the objects that file it with it, through their
// module, so that module's delete rules run.
class TDSPRule_DIY_Script_DeleteObjects : public TDSPRule_Write {
public:
    TDSPRule_DIY_Script_DeleteObjects();
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

class TDSC_System_DIY_Script : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return SystemDIY::ScriptDSM; }
};

class TDSC_System_DIY_Object : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return SystemDIY::ObjectDSM; }
};

class TOPF_System_DIY_Script : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override
    {
        return std::make_shared<TCustom_BOPF_DSC>(cls, broker, SystemDIY::ScriptBO, SystemDIY::ScriptDSC);
    }
};

class TOPF_System_DIY_Object : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override
    {
        return std::make_shared<TCustom_BOPF_DSC>(cls, broker, SystemDIY::ObjectBO, SystemDIY::ObjectDSC);
    }
};
