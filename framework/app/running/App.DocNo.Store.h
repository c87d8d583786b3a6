#pragma once
// The document-number sets as records: a set (SY_DOCNO: its document type,
// format and reset frequency) with its next numbers as the detail "Detail"
// (SY_DOCNO_DTL, one row per date range), reached through the binding
// "System.DocNo.OPF", opened whole or by the parameter "DocKey". Numbers are
// previewed and taken by TDocNo_NextNo; these tiers keep the sets. Every
// signed-in user reads them (the entries preview their next numbers); a set
// is written by the holder of its document type's right, the company
// profile's for a type that names none.

#include "DataSnap.Client.h"
#include "DataSnap.Module.h"
#include "DataSnap.OPF.h"

namespace SystemDocNo {
inline const QString DSM = QStringLiteral("System.DocNo.DSM");
inline const QString DSC = QStringLiteral("System.DocNo.DSC");
inline const QString OPF = QStringLiteral("System.DocNo.OPF");
inline const QString Detail = QStringLiteral("Detail");
} // namespace SystemDocNo

class TDSM_System_DocNo : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.DocNo.DI"); }
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// Every set of the delta, under its old type and its new, needs the right
// of the type.
class TDSPRule_DocNo_Right : public TDSPRule_Write {
public:
    TDSPRule_DocNo_Right();
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    // The right that keeps the sets of the type.
    static QString RightOf(const QString& docType);
};

// A new set: its GUID, not the system's own, not forked, never reset unless
// the writer says otherwise; a new next-number row starts at 1. Deleting a
// set deletes its next numbers first.
class TDSPRule_DocNo_New : public TDSPRule_Write {
public:
    TDSPRule_DocNo_New();
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

class TDSPRule_DocNo_Detail_New : public TDSPRule_Write {
public:
    TDSPRule_DocNo_Detail_New();
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

class TDSC_System_DocNo : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return SystemDocNo::DSM; }
    void DoCreateDataSets() override;
    void SetupNestedDataSet() override;

private:
    TNestedDataSetPtr FDetail;
};

class TOPF_System_DocNo : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override;
};
