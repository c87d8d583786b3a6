// The observer list a subject keeps: order, repeats, detaching, and
// observers that are gone.

#include <gtest/gtest.h>

#include "BO.Subject.h"

namespace {

// Logs its name on each update and keeps the subject it was handed, so a test can check both the
// order of the calls and the object passed along.
class TRecordingObserver : public TInterfacedObject, public virtual IObserver {
public:
    TRecordingObserver(std::vector<QString>& log, QString name)
        : FLog(log)
        , FName(std::move(name))
    {
    }
    void Update(const ISubjectPtr& subject) override
    {
        FLog.push_back(FName);
        Seen = subject;
    }
    ISubjectPtr Seen;

private:
    // Held by reference, so the vector must outlive the observers; the tests declare it before
    // them.
    std::vector<QString>& FLog;
    QString FName;
};

class TTestSubject : public TInterfacedObject, public virtual ISubject {
public:
    void Attach(const IObserverPtr& o) override { FSubject.Attach(o); }
    void Detach(const IObserverPtr& o) override { FSubject.Detach(o); }
    // Passes the outer object, not the inner FSubject member, which is why the first test can
    // compare Seen with the subject it attached to.
    void Notify() override { FSubject.Notify(Self<ISubject>(this)); }
    TSubject FSubject;
};

TEST(BOSubjectTest, TellsEachLiveObserverOnceInTheOrderAttached)
{
    std::vector<QString> log;
    auto subject = std::make_shared<TTestSubject>();
    auto a = std::make_shared<TRecordingObserver>(log, "a");
    auto b = std::make_shared<TRecordingObserver>(log, "b");
    auto gone = std::make_shared<TRecordingObserver>(log, "gone");
    subject->Attach(a);
    subject->Attach(gone);
    subject->Attach(b);
    subject->Attach(a); // again: still one entry
    // Released between two live neighbours, so the notification has to step over a dead entry and
    // still reach b.
    gone.reset();
    subject->Notify();
    EXPECT_EQ(log, (std::vector<QString> { "a", "b" }));
    EXPECT_EQ(a->Seen.get(), subject.get());
    EXPECT_EQ(subject->FSubject.Count(), 2);

    log.clear();
    subject->Detach(a);
    subject->Notify();
    EXPECT_EQ(log, (std::vector<QString> { "b" }));
}

// The subject does not keep its observers alive.
TEST(BOSubjectTest, HoldsObserversWeakly)
{
    std::vector<QString> log;
    TTestSubject subject;
    std::weak_ptr<TRecordingObserver> weak;
    {
        auto o = std::make_shared<TRecordingObserver>(log, "o");
        weak = o;
        subject.Attach(o);
    }
    // Expiry at the end of the block shows that attaching added no owning reference.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(subject.FSubject.Count(), 0);
}

} // namespace
