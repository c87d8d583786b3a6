#pragma once
// Whether a record passes the filter of the cloud approval pages: up to nine
// multi-choice lists (a type, then the employee, branch, department, HR
// group, category, project, job and task). The chosen values become one set
// of keys once (the cartesian product of the lists that hold values, nine
// fields joined by ","), and each record is tested by one lookup. A list
// that holds nothing lets every value through; texts compare exactly.
//
// An empty employee list of a user restricted to some employees stands for
// the employees of his view, so such a user always filters to his own.

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include "Values.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

class TFilterStrings {
public:
    // broker: where the user's view of the employees is read (the signed-in
    // one when none is given).
    TFilterStrings(IValueListPtr type, IValueListPtr employee, IValueListPtr branch, IValueListPtr department, IValueListPtr hrGroup,
        IValueListPtr category, IValueListPtr project, IValueListPtr job, IValueListPtr task, IDataSnapBrokerPtr broker = {});

    // The list itself when it holds a value; else, for a user restricted to
    // some employees, the codes of his view; else the empty list.
    static IValueListPtr GetView(const IValueListPtr& list, const IDataSnapBrokerPtr& broker = {});

    // Fills the set; raises EDuplicateKey for a key met twice (a value
    // holding "," or given twice).
    void Build();
    bool Match(const QString& type, const QString& employee, const QString& branch, const QString& department, const QString& hrGroup,
        const QString& category, const QString& project, const QString& job, const QString& task) const;
    int KeyCount() const { return int(FStrings.size()); }
    bool HasKey(const QString& key) const { return FStrings.contains(key); }

private:
    // In key order: type, employee, branch, department, HR group, category,
    // project, job, task.
    std::array<IValueListPtr, 9> FLists;
    QSet<QString> FStrings;
};

// The chosen values of a multi-choice box as a value list.
IValueListPtr CloudFilterValues(const QStringList& values);
