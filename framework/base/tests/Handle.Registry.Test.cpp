// Handles lend an object only while their lease lasts; no other number finds
// anything.

#include <gtest/gtest.h>

#include "Handle.Registry.h"

namespace {

class TLentThing : public TInterfacedObject {
public:
    int Value = 0;
};

TEST(HandleRegistryTest, AHandleFindsItsObjectOnlyWhileLent)
{
    auto thing = std::make_shared<TLentThing>();
    int64_t handle = 0;
    {
        THandleLease lease(thing);
        handle = lease.Handle();
        EXPECT_EQ(THandleRegistry::FindAs<TLentThing>(handle), thing);
        // A second lease of the same object is another number.
        THandleLease again(thing);
        EXPECT_NE(again.Handle(), handle);
        EXPECT_EQ(THandleRegistry::Find(again.Handle()), thing);
    }
    EXPECT_EQ(THandleRegistry::Find(handle), nullptr);
    // Numbers never handed out, and ones whose lease ended, find nothing;
    // a new lease never takes an old number back.
    for (int64_t n : { int64_t(0), int64_t(-1), handle, handle + 1000, int64_t(reinterpret_cast<intptr_t>(thing.get())) })
        EXPECT_EQ(THandleRegistry::Find(n), nullptr) << n;
    THandleLease later(thing);
    EXPECT_GT(later.Handle(), handle + 1);
}

} // namespace
