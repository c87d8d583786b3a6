#pragma once
// Data processors: objects that turn the company database into named
// in-memory datasets ("data items") for report templates, exports and other
// data processors, steered by named typed parameters.
//
// A data processor is made by key (TDataProcessorFactoryCatalog), which
// gives it its parameters with their defaults; the caller sets parameters by
// name and runs it with a broker; afterwards it reads the data items and
// the output parameters.

#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "DB.Intf.h"
#include "DB.MemDataSet.h"
#include "DB.Reach.h"
#include "Values.h"

class EDataProcessorError : public Exception {
public:
    using Exception::Exception;
};

// What a run is given: the company connection, and for a user restricted to
// some employees his view of HR_EMP (the employees he may see).
class IDataProcessorBroker : public virtual IInterface {
public:
    virtual IDBConnectionPtr GetConnection() const = 0;
    // Empty when the user may see every employee.
    virtual QString GetEmployeeView() const { return QString(); }
    // Whether the user the run is for holds the right (a part of a report
    // kept to some: the work-unit summary's amounts); a run for nobody in
    // particular (a tool's) holds every right.
    virtual bool HasRight(const QString& rightID) const { return true; }
};
using IDataProcessorBrokerPtr = std::shared_ptr<IDataProcessorBroker>;

class TDataProcessorBroker : public TInterfacedObject, public virtual IDataProcessorBroker {
public:
    using TRights = std::function<bool(const QString&)>;
    explicit TDataProcessorBroker(IDBConnectionPtr connection, QString employeeView = QString(), TRights rights = nullptr)
        : FConnection(std::move(connection))
        , FEmployeeView(std::move(employeeView))
        , FRights(std::move(rights))
    {
    }
    static IDataProcessorBrokerPtr New(const IDBConnectionPtr& connection, const QString& employeeView = QString(), TRights rights = nullptr)
    {
        return std::make_shared<TDataProcessorBroker>(connection, employeeView, std::move(rights));
    }
    IDBConnectionPtr GetConnection() const override { return FConnection; }
    QString GetEmployeeView() const override { return FEmployeeView; }
    bool HasRight(const QString& rightID) const override { return !FRights || FRights(rightID); }

private:
    IDBConnectionPtr FConnection;
    QString FEmployeeView;
    TRights FRights;
};

// A parameter whose value is a dataset: a screen that prints its own rows
// hands them over so ("MainDataItem"). As a plain value it reads as null.
class IValueDataSet : public virtual IValue {
public:
    virtual IMemDataSetPtr GetDataSet() const = 0;
};
using IValueDataSetPtr = std::shared_ptr<IValueDataSet>;

class TValueDataSet : public TInterfacedObject, public virtual IValueDataSet {
public:
    explicit TValueDataSet(IMemDataSetPtr dataSet = nullptr) : FDataSet(std::move(dataSet)) {}
    static IValueDataSetPtr New(IMemDataSetPtr dataSet = nullptr) { return std::make_shared<TValueDataSet>(std::move(dataSet)); }
    IMemDataSetPtr GetDataSet() const override { return FDataSet; }
    TVariant AsVariant() const override { return TVariant(); }

private:
    IMemDataSetPtr FDataSet;
};

class TDataProcessorParams;

// Visits every parameter in declaration order.
class IVisitor_DataProcessorParams : public virtual IInterface {
public:
    virtual void VisitParam(const QString& name, const IValuePtr& value) = 0;
};
using IVisitor_DataProcessorParamsPtr = std::shared_ptr<IVisitor_DataProcessorParams>;

// The parameters: names (compared without regard to case) to value objects,
// in the order declared. A caller replaces a value by name, handing over a
// value object of its own; a value is read as the kind its reader asks.
class TDataProcessorParams {
public:
    // Declares a parameter; a name declared twice raises EDuplicateKey.
    TDataProcessorParams& Add(const QString& name, const IValuePtr& value);
    // The value, or nothing for an undeclared name.
    IValuePtr Find(const QString& name) const;
    // The value; an undeclared name raises EDataProcessorError.
    IValuePtr Get(const QString& name) const;
    // Replaces the value of a declared parameter (an undeclared name raises
    // EDataProcessorError: a misspelt name never passes silently).
    void Set(const QString& name, const IValuePtr& value);
    bool Contains(const QString& name) const { return Find(name) != nullptr; }
    int Count() const { return int(FItems.size()); }
    const QString& Name(int index) const { return FItems.at(size_t(index)).first; }
    const IValuePtr& Value(int index) const { return FItems.at(size_t(index)).second; }
    void Accept(IVisitor_DataProcessorParams& visitor) const;

    // Readers: the value in the kind asked.
    int32_t AsInteger(const QString& name) const;
    int64_t AsInt64(const QString& name) const;
    QString AsString(const QString& name) const;
    bool AsBoolean(const QString& name) const;
    Currency AsCurrency(const QString& name) const;
    TDateTime AsDate(const QString& name) const;
    // The codes of a list parameter (a text value counts as a list of its
    // one code, an empty text as none); blanks around codes are cut and
    // empty codes and repeats dropped.
    QStringList AsCodes(const QString& name) const;

private:
    std::vector<std::pair<QString, IValuePtr>> FItems;
};

// The published datasets by name (compared without regard to case), in the
// order published.
class TDataItems {
public:
    // Publishes a dataset; a name published again takes the new one.
    void Add(const QString& name, const IMemDataSetPtr& dataset);
    // The dataset, or nothing.
    IMemDataSetPtr Find(const QString& name) const;
    // The dataset; an absent name raises EDataProcessorError.
    IMemDataSetPtr Get(const QString& name) const;
    bool Contains(const QString& name) const { return Find(name) != nullptr; }
    QStringList Names() const;
    int Count() const { return int(FItems.size()); }

private:
    std::vector<std::pair<QString, IMemDataSetPtr>> FItems;
};

class IDataProcessor : public virtual IInterface {
public:
    virtual TDataProcessorParams& GetParams() = 0;
    virtual TDataItems& GetDataItems() = 0;
    // Runs the processor on the broker's connection.
    virtual void Execute(const IDataProcessorBrokerPtr& broker) = 0;
    virtual QString GetTitle() = 0;
    virtual int GetGroupLevel() = 0;
    // Keeps an object alive as long as the processor (the package
    // controller of the package that made it).
    virtual void AddProperty(const IInterfacePtr& property) = 0;
    // What its runs read and write of the company's database, those of the
    // processors it runs inside its own included (DB.Reach.h): a served
    // company grants it to the holders of the right that guards its key.
    virtual TDBReach Reach() const { return {}; }
    // What its runs reach besides for a user who holds one of a part's
    // rights too (ids), and only for him: the run leaves it out for others.
    struct TReachFor {
        QStringList AnyOf;
        TDBReach Reach;
    };
    virtual std::vector<TReachFor> ReachFor() const { return {}; }
};
using IDataProcessorPtr = std::shared_ptr<IDataProcessor>;

// A processor whose report can be printed by batches of employees declares
// both parameters: with "MasterOnly" true it makes its "Main" alone, one row
// an employee with his "Code", in the order the report prints them, with
// the fields of a whole run's "Main" (the other datasets may be absent or
// empty); its "Employee" list keeps a run
// to those employees, each of whom gets the rows a run of everyone gives
// him. A print then holds one batch's rows at a time.
inline const QString kDPMasterOnlyParam = QStringLiteral("MasterOnly");
inline const QString kDPEmployeeListParam = QStringLiteral("Employee");
