#pragma once
// Field metadata: what a field of a business object, dataset or grid column
// holds (a text of a maximum length, an amount or a percentage with so many
// decimals) and, for screens, how it is shown and typed.
//
// Fields name their metadata by a type id, the GUID of a marker interface
// (no operations, a static TypeId). Packages register a type class under
// each id with TMetadataTypeFactory while they are loaded; the factory turns
// an id into a new metadata object through that class.

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Intf.h"

class IMetadata : public virtual IInterface {
};
using IMetadataPtr = std::shared_ptr<IMetadata>;

// A text of at most Size characters.
class TMetadata_String : public TInterfacedObject, public virtual IMetadata {
public:
    explicit TMetadata_String(int aSize) : FSize(aSize) {}
    int GetSize() const { return FSize; }

private:
    int FSize;
};

// An amount of money shown and kept with Decimals decimals.
class TMetadata_Currency : public TInterfacedObject, public virtual IMetadata {
public:
    explicit TMetadata_Currency(int aDecimals) : FDecimals(aDecimals) {}
    int GetDecimals() const { return FDecimals; }

private:
    int FDecimals;
};

// A percentage with Decimals decimals.
class TMetadata_Percent : public TInterfacedObject, public virtual IMetadata {
public:
    explicit TMetadata_Percent(int aDecimals) : FDecimals(aDecimals) {}
    int GetDecimals() const { return FDecimals; }

private:
    int FDecimals;
};

// A number on a screen: shown with the display format, typed with the edit
// format (both FormatFloat patterns).
class TUIMetadata_Numeric : public TInterfacedObject, public virtual IMetadata {
public:
    TUIMetadata_Numeric(QString aDisplayFormat, QString aEditFormat)
        : FDisplayFormat(std::move(aDisplayFormat)), FEditFormat(std::move(aEditFormat))
    {
    }
    const QString& GetDisplayFormat() const { return FDisplayFormat; }
    const QString& GetEditFormat() const { return FEditFormat; }

private:
    QString FDisplayFormat;
    QString FEditFormat;
};

// A date on a screen, in a QDate pattern ("ddd MMM dd, yyyy").
class TUIMetadata_Date : public TInterfacedObject, public virtual IMetadata {
public:
    explicit TUIMetadata_Date(QString aFormat) : FFormat(std::move(aFormat)) {}
    const QString& GetFormat() const { return FFormat; }

private:
    QString FFormat;
};

// A time of day on a screen, in a QTime pattern ("hh:mm").
class TUIMetadata_Time : public TInterfacedObject, public virtual IMetadata {
public:
    explicit TUIMetadata_Time(QString aFormat) : FFormat(std::move(aFormat)) {}
    const QString& GetFormat() const { return FFormat; }

private:
    QString FFormat;
};

// A type class makes the metadata of its type: a new object each time, so
// that a field keeps what it was made with when the options change later.
class TMetadataType {
public:
    virtual ~TMetadataType() = default;
    virtual IMetadataPtr CreateMetadata() const = 0;
};

// The class reference of a type class, for registration.
using TMetadataTypeClass = std::unique_ptr<TMetadataType> (*)();

template <class T>
std::unique_ptr<TMetadataType> NewMetadataType()
{
    return std::make_unique<T>();
}

template <class T>
constexpr TMetadataTypeClass MetadataTypeClassOf()
{
    return &NewMetadataType<T>;
}

// The type id of a marker interface I (its static TypeId text).
template <class I>
QUuid MetadataTypeId()
{
    return QUuid::fromString(QLatin1String(I::TypeId));
}

// The one store of type ids and their classes in the process. Safe to use
// from several threads.
class TMetadataTypeFactory {
public:
    static TMetadataTypeFactory& Instance();

    // A type id already registered raises EDuplicateKey and keeps the class
    // it has; a null id or class fails an assertion. Answers the factory, so
    // that a package registers its types in one expression.
    TMetadataTypeFactory& Register(const QUuid& aTypeId, TMetadataTypeClass aClass);
    // An id not registered is ignored.
    TMetadataTypeFactory& UnRegister(const QUuid& aTypeId);

    bool IsRegistered(const QUuid& aTypeId) const;
    // The class of an id, or nothing.
    TMetadataTypeClass Find(const QUuid& aTypeId) const;
    // New metadata of the type registered under the id; an id nobody
    // registered raises EKeyNotFound.
    IMetadataPtr CreateMetadata(const QUuid& aTypeId) const;
    // The registered ids, in the order they were registered.
    std::vector<QUuid> TypeIds() const;

private:
    TMetadataTypeFactory() = default;

    mutable std::mutex FLock;
    std::vector<std::pair<QUuid, TMetadataTypeClass>> FTypes;
};
