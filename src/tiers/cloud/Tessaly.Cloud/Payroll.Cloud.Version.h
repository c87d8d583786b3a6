#pragma once
// The company handshake: before anything else is exchanged a run registers
// the company with the cloud service, or refreshes its record there, and
// settles the base address and company identifier the run's items use.
//
// SY_PROFILE keeps the registration (CompanyID, APIVer). The program speaks
// one API version; a company registered under another one is registered
// anew under the program's and its leave applications and claims are
// copied from the old registration to the new one.
//
// The profile row is locked for the whole handshake: two users who start it
// at once never both register the company; the second waits for the first
// and then refreshes the registration the first one stored. SY_PROFILE is
// written last, in the same transaction: a failure at any step leaves it as
// it was. A migration that fails after the new registration was posted
// registers another company at the next run (the service keeps no key that
// would tell the two apart).

#include <functional>

#include "Payroll.Cloud.Item.h"

class IDataSnapBroker;

// Tells the user something that did not stop the run.
using TCloudNotice = std::function<void(const QString&)>;

// The company record sent to the service, from SY_PROFILE. Its two secrets,
// the mail server's URI with its password and the restricted share link,
// are opened for the record only; one that does not open on this computer
// goes empty, and the notice says which.
class TJSONProvider_Company {
public:
    // The share-link key of the deployment (TESSALY_DRIVE_LINK_KEY, else the
    // settings file's "Drive/LinkKey"), which restricted links are sealed with.
    static QString LinkKeySetting();
    static QByteArray Get(const IDBConnectionPtr& connection, const TCloudNotice& notice = {}, const QString& linkKey = LinkKeySetting());
};

class TCloud_Version {
public:
    // The API version the program speaks.
    static constexpr int APIVersion = 1;

    // The handshake. resync: the user's choice in, true out when the run must
    // send everything again. address: the base address of the program's
    // version (with the company's token). companyID: the identifier every
    // later item sends.
    static void Sync(const IDBConnectionPtr& connection, bool& resync, TCloudAddress& address, int64_t& companyID,
        const TCloudSettings& settings = TCloudSettings::FromSettings(), const TCloudNotice& notice = {});

    static THttpRequest NewBackendEndPoint(const TCloudAddress& provider, const QByteArray& method, const QString& resource,
        const QStringList& headerNames, const QStringList& headerValues, qint64 maxReplyBytes = TCloud_Item::ReplyNotRead);
    // Raises "<status> - <reason>" for any failing reply (a 401 says the
    // credentials were refused).
    static void CheckResponse(const THttpResponse& reply);

    static int64_t Request_Post_Company(const TCloudAddress& provider, const QByteArray& record);
    static void Request_Put_CompanyStatus(const TCloudAddress& provider, int64_t companyID, int status);
};

// The registration for screens outside a run: true when the company is
// registered; the address is that of the stored API version.
class TProvider_CompanyInfo {
public:
    static bool Get(const IDBConnectionPtr& connection, int64_t& companyID, TCloudAddress& address,
        const TCloudSettings& settings = TCloudSettings::FromSettings());
    // The same of the broker's company, read through its user's views.
    static bool Get(const IDataSnapBroker& broker, int64_t& companyID, TCloudAddress& address,
        const TCloudSettings& settings = TCloudSettings::FromSettings());
};
