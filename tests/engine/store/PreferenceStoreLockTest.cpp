// The store while another process holds its file's write lock: a write waits for the lock and
// lands; one that cannot land is reported and changes nothing; a batch that cannot begin keeps none
// of its writes, never committing them one by one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "support/StoreLockHolder.hpp"
#include "support/TempDir.hpp"

namespace {

using eng::PreferenceStore;
using testing_support::StoreLockHolder;
using namespace std::chrono_literals;

class StoreLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setQuiet(true);
        store = PreferenceStore::open(dir.path());
        ASSERT_FALSE(store->file().empty());
        ASSERT_TRUE(store->setInt("coin", 100));
    }
    // The store as the next start finds it.
    std::unique_ptr<PreferenceStore> reopened() {
        store.reset();
        return PreferenceStore::open(dir.path());
    }

    testing_support::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
};

TEST_F(StoreLockTest, WritesWaitForAShortLockAndLand) {
    {
        StoreLockHolder other(store->file(), 300ms);
        ASSERT_TRUE(other.held());
        eng::log::Capture log;
        EXPECT_TRUE(store->setInt("coin", 40));
        EXPECT_EQ(log.count(eng::log::Level::Error), 0);
    }
    {
        StoreLockHolder other(store->file(), 300ms);
        ASSERT_TRUE(other.held());
        PreferenceStore::Transaction purchase(*store);
        EXPECT_TRUE(purchase.active());
        EXPECT_TRUE(store->setInt("coin", 30));
        EXPECT_TRUE(store->setInt("owned", 1));
        EXPECT_TRUE(purchase.commit());
    }
    {
        StoreLockHolder other(store->file(), 300ms);
        ASSERT_TRUE(other.held());
        PreferenceStore::Batch batch(*store);
        EXPECT_TRUE(store->setInt("batched", 1));
    }
    auto next = reopened();
    EXPECT_EQ(next->getInt("coin"), 30);
    EXPECT_EQ(next->getInt("owned"), 1);
    EXPECT_EQ(next->getInt("batched"), 1);
}

TEST_F(StoreLockTest, AWriteThatCannotLandIsReportedAndChangesNothing) {
    store->setBusyTimeout(50ms);
    StoreLockHolder other(store->file());
    ASSERT_TRUE(other.held());
    eng::log::Capture log;
    EXPECT_FALSE(store->setInt("coin", 40));
    EXPECT_FALSE(store->deleteKey("coin"));
    EXPECT_TRUE(log.hasError("coin"));
    EXPECT_EQ(store->getInt("coin"), 100);
    other.release();
    EXPECT_EQ(reopened()->getInt("coin"), 100);
}

// The lock goes away between the batch's failed start and its writes: the writes are refused all the
// same, as landing one by one they would pay without granting should the game stop in between. A
// transaction in that batch does not begin either.
TEST_F(StoreLockTest, ABatchThatCannotBeginKeepsNoneOfItsWrites) {
    store->setBusyTimeout(50ms);
    StoreLockHolder other(store->file());
    ASSERT_TRUE(other.held());
    eng::log::Capture log;
    {
        PreferenceStore::Batch batch(*store);
        other.release();
        EXPECT_FALSE(store->setInt("coin", 40));
        EXPECT_FALSE(store->setInt("owned", 1));
        PreferenceStore::Transaction purchase(*store);
        EXPECT_FALSE(purchase.active());
        EXPECT_FALSE(store->setString("day", "today"));
        EXPECT_FALSE(purchase.commit());
    }
    EXPECT_TRUE(log.hasError("cannot start a batch"));
    EXPECT_EQ(store->getInt("coin"), 100);
    EXPECT_FALSE(store->hasKey("owned"));
    // The store works again once the lock is gone.
    EXPECT_TRUE(store->setInt("after", 1));
    auto next = reopened();
    EXPECT_EQ(next->getInt("coin"), 100);
    EXPECT_FALSE(next->hasKey("owned"));
    EXPECT_FALSE(next->hasKey("day"));
    EXPECT_EQ(next->getInt("after"), 1);
}

// A transaction that cannot take the lock in time answers so, and the purchase writes nothing.
TEST_F(StoreLockTest, ATransactionThatCannotBeginSaysSo) {
    store->setBusyTimeout(50ms);
    StoreLockHolder other(store->file());
    ASSERT_TRUE(other.held());
    PreferenceStore::Transaction purchase(*store);
    EXPECT_FALSE(purchase.active());
    EXPECT_FALSE(purchase.commit());
    other.release();
    EXPECT_EQ(reopened()->getInt("coin"), 100);
}

}  // namespace
