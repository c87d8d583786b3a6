// The remembered interface casts must answer exactly what dynamic_cast
// answers, whatever the object, the part the cast starts from, and whether
// the object is still being built.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Intf.h"

namespace {

class IIntfTestA : public virtual IInterface {
public:
    virtual int A() const = 0;
};
class IIntfTestB : public virtual IInterface {
public:
    virtual int B() const = 0;
};
class IIntfTestC : public virtual IIntfTestA {
public:
    virtual int C() const = 0;
};

class TIntfTestAB : public TInterfacedObject, public virtual IIntfTestA, public virtual IIntfTestB {
public:
    int A() const override { return 1; }
    int B() const override { return 2; }
};
class TIntfTestOnlyB : public TInterfacedObject, public virtual IIntfTestB {
public:
    int B() const override { return 20; }
};
// C over A, B beside it, and padding so the interfaces lie elsewhere than in
// the other kinds.
class TIntfTestCB : public TInterfacedObject, public virtual IIntfTestC, public virtual IIntfTestB {
public:
    int A() const override { return 300 + Pad[0]; }
    int B() const override { return 200; }
    int C() const override { return 100; }
    char Pad[40] {};
};

// Two parts of one kind that are not virtual: a cast to it from the object
// as a whole is ambiguous and fails, from one of the parts it is that part.
class TIntfTestPart : public virtual IInterface {
public:
    explicit TIntfTestPart(int v)
        : V(v)
    {
    }
    int V;
};
class TIntfTestLeft : public TIntfTestPart {
public:
    TIntfTestLeft()
        : TIntfTestPart(1)
    {
    }
};
class TIntfTestRight : public TIntfTestPart {
public:
    TIntfTestRight()
        : TIntfTestPart(2)
    {
    }
};
class TIntfTestTwoParts : public TIntfTestLeft, public TIntfTestRight, public virtual IIntfTestA {
public:
    int A() const override { return 7; }
};

// Many kinds of one family, more than a cast keeps.
template <int N>
class TIntfTestMany : public TInterfacedObject, public virtual IIntfTestA {
public:
    int A() const override { return N; }
};

template <class I, class T>
void IntfTestExpectSame(T* p, const char* what)
{
    for (int pass = 0; pass < 3; ++pass) // the first asks dynamic_cast, the others what was kept
        EXPECT_EQ(static_cast<const void*>(IntfCastOf<I>(p)), static_cast<const void*>(dynamic_cast<I*>(p))) << what << ", pass " << pass;
}

TEST(IntfCast, AnswersWhatDynamicCastAnswersForEveryKindAndStart)
{
    const auto ab = std::make_shared<TIntfTestAB>();
    const auto onlyB = std::make_shared<TIntfTestOnlyB>();
    const auto cb = std::make_shared<TIntfTestCB>();
    const auto two = std::make_shared<TIntfTestTwoParts>();
    for (int round = 0; round < 2; ++round) {
        for (IInterface* p : { static_cast<IInterface*>(ab.get()), static_cast<IInterface*>(onlyB.get()),
                 static_cast<IInterface*>(cb.get()), static_cast<IInterface*>(two.get()) }) {
            IntfTestExpectSame<IIntfTestA>(p, "IInterface to A");
            IntfTestExpectSame<IIntfTestB>(p, "IInterface to B");
            IntfTestExpectSame<IIntfTestC>(p, "IInterface to C");
            IntfTestExpectSame<TIntfTestPart>(p, "IInterface to an ambiguous part");
            IntfTestExpectSame<const IIntfTestB>(static_cast<const IInterface*>(p), "const IInterface to const B");
        }
        IntfTestExpectSame<IIntfTestA>(static_cast<IIntfTestB*>(ab.get()), "B to A");
        IntfTestExpectSame<IIntfTestC>(static_cast<IIntfTestB*>(cb.get()), "B to C");
        IntfTestExpectSame<IIntfTestB>(static_cast<IIntfTestA*>(cb.get()), "A to B");
        IntfTestExpectSame<IIntfTestA>(static_cast<IIntfTestB*>(onlyB.get()), "B to a lacking A");
        // From either part of two alike, the cast reaches the whole object.
        IntfTestExpectSame<IIntfTestA>(static_cast<TIntfTestPart*>(static_cast<TIntfTestLeft*>(two.get())), "left part to A");
        IntfTestExpectSame<IIntfTestA>(static_cast<TIntfTestPart*>(static_cast<TIntfTestRight*>(two.get())), "right part to A");
        IntfTestExpectSame<TIntfTestRight>(static_cast<TIntfTestPart*>(static_cast<TIntfTestRight*>(two.get())), "right part to Right");
        IntfTestExpectSame<TIntfTestRight>(static_cast<TIntfTestPart*>(static_cast<TIntfTestLeft*>(two.get())), "left part to Right");
    }
    EXPECT_EQ(IntfCast<IIntfTestC>(IInterfacePtr(cb))->A(), 300);
    EXPECT_EQ(IntfCast<IIntfTestB>(IInterfacePtr(cb))->B(), 200);
    EXPECT_EQ(IntfCast<IIntfTestA>(IInterfacePtr(ab))->A(), 1);
    EXPECT_FALSE(Supports<IIntfTestA>(IInterfacePtr(onlyB)));
    EXPECT_THROW(IntfCast<IIntfTestA>(IInterfacePtr(onlyB)), EIntfCastError);
    EXPECT_FALSE(Supports<IIntfTestA>(IInterfacePtr()));
    // The interface shares the object's ownership.
    const auto b = Supports<IIntfTestB>(IInterfacePtr(ab));
    EXPECT_EQ(b.use_count(), ab.use_count());
    EXPECT_EQ(Self<IIntfTestA>(static_cast<IInterface*>(ab.get()))->A(), 1);
    EXPECT_FALSE(Self<IIntfTestA>(static_cast<IInterface*>(onlyB.get())));
}

template <int... N>
std::vector<IInterfacePtr> IntfTestManyKinds(std::integer_sequence<int, N...>)
{
    return { std::make_shared<TIntfTestMany<N>>()... };
}

TEST(IntfCast, MoreKindsThanKeptStillCastRight)
{
    std::vector<IInterfacePtr> objects = IntfTestManyKinds(std::make_integer_sequence<int, 80>());
    objects.push_back(std::make_shared<TIntfTestOnlyB>());
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < 80; ++i) {
            const auto a = Supports<IIntfTestA>(objects[i]);
            ASSERT_TRUE(a) << i;
            EXPECT_EQ(a->A(), int(i));
            EXPECT_FALSE(Supports<IIntfTestB>(objects[i])) << i;
        }
        EXPECT_FALSE(Supports<IIntfTestA>(objects.back()));
        EXPECT_TRUE(Supports<IIntfTestB>(objects.back()));
    }
}

// While its base part is built an object is of its base's kind: a cast to
// what only the whole object is fails then, and succeeds once it is built.
class TIntfTestEarly : public TInterfacedObject, public virtual IIntfTestB {
public:
    TIntfTestEarly()
    {
        for (int pass = 0; pass < 2; ++pass)
            AWhileBuilt.push_back(IntfCastOf<IIntfTestA>(static_cast<IInterface*>(this)) != nullptr);
    }
    int B() const override { return 5; }
    std::vector<bool> AWhileBuilt;
};
class TIntfTestLate : public TIntfTestEarly, public virtual IIntfTestA {
public:
    int A() const override { return 6; }
};

TEST(IntfCast, AnObjectBeingBuiltIsCastAsWhatIsBuiltSoFar)
{
    for (int round = 0; round < 2; ++round) {
        const auto late = std::make_shared<TIntfTestLate>();
        EXPECT_EQ(late->AWhileBuilt, std::vector<bool>({ false, false }));
        ASSERT_TRUE(Supports<IIntfTestA>(IInterfacePtr(late)));
        EXPECT_EQ(Supports<IIntfTestA>(IInterfacePtr(late))->A(), 6);
    }
}

// The casts here start from A, which no test above does: the threads fill
// the kept kinds together.
TEST(IntfCast, ThreadsCastingAtOnceAgree)
{
    const std::vector<IInterfacePtr> many = IntfTestManyKinds(std::make_integer_sequence<int, 24>());
    std::vector<std::shared_ptr<IIntfTestA>> objects;
    for (const IInterfacePtr& object : many)
        objects.push_back(IntfCast<IIntfTestA>(object));
    const std::shared_ptr<IIntfTestA> cb = std::make_shared<TIntfTestCB>();
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                for (const auto& object : objects)
                    if (Supports<IIntfTestC>(object) || Supports<TIntfTestCB>(object))
                        ++wrong[size_t(t)];
                const auto c = Supports<IIntfTestC>(cb);
                const auto whole = Supports<TIntfTestCB>(cb);
                if (!c || c->C() != 100 || !whole || whole->B() != 200)
                    ++wrong[size_t(t)];
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

} // namespace
