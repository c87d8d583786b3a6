#pragma once
// The sources of contacts that the messaging features offer when the user
// picks recipients: each registered class gives, on request, its sources
// (an identifier, a caption and an open dataset of contacts).

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <vector>

#include "DB.Intf.h"

struct TAppContact {
    QString ID;
    QString Caption;
    IDSPtr Data;
    // The column the dataset names its contacts by.
    QString NameField;
};

class TAppContacts {
public:
    virtual ~TAppContacts() = default;
    virtual std::vector<TAppContact> GetData() = 0;
};

class TAppContactsFactory {
public:
    using TFactory = std::function<std::unique_ptr<TAppContacts>()>;
    static void Register(const QString& name, TFactory factory);
    static void UnRegister(const QString& name);
    // Every registered class's sources, in registration order.
    static std::vector<TAppContact> GetData();
    static QStringList Names();
};
