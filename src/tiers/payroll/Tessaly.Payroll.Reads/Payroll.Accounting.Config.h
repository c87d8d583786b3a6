#pragma once
// The accounting export's stored posting configuration: the template's INI
// text under "payroll.accounting" and the chart of accounts under
// "gl.account" in the company's settings, saved only when nobody changed
// it since it was read.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "DB.Intf.h"
#include "DataSnap.Session.h"
#include "Payroll.Accounting.h"

namespace Accounting {

struct TStoredConfig {
    QString Template;  // the template's INI text; empty: none configured
    QByteArray GLAcc;  // the chart's "?GL_ACC" text; empty: no chart
    bool operator==(const TStoredConfig&) const = default;

    TTemplate GetTemplate() const;
    static constexpr const char* TemplateKey = "payroll.accounting";
    static constexpr const char* GLAccKey = "gl.account";

    static TStoredConfig Read(const IDBConnectionPtr& connection);
    // Writes next in one transaction when the settings still hold what read
    // held when the user opened them; false, nothing written, when another
    // user saved other values meanwhile. Two users saving at once take the
    // settings' rows in turn.
    static bool Write(const IDBConnectionPtr& connection, const TStoredConfig& read, const TStoredConfig& next);
    // The same in the company the broker's session has open.
    static TStoredConfig Read(const IDataSnapBrokerPtr& broker);
    static bool Write(const IDataSnapBrokerPtr& broker, const TStoredConfig& read, const TStoredConfig& next);
};

} // namespace Accounting
