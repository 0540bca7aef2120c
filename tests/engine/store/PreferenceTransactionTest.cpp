// Transactions of the preference store: all of their writes or none, whether they end by a commit,
// by leaving the scope, by a write the database refused, or inside a batch.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "support/RefusingStore.hpp"

using eng::PreferenceStore;

namespace {

TEST(PreferenceTransactionTest, CommitKeepsEveryWriteLeavingKeepsNone) {
    auto s = PreferenceStore::inMemory();
    {
        // The commit ends the transaction, so the destructor at the closing brace has nothing left
        // to undo and both writes stay.
        PreferenceStore::Transaction tx(*s);
        ASSERT_TRUE(tx.active());
        s->setInt("a", 1);
        s->setString("b", "2");
        EXPECT_EQ(s->getInt("a"), 1) << "reads inside see the transaction's writes";
        EXPECT_TRUE(tx.commit());
        // This second call must return false without harming the writes the first one kept, which
        // are read back below the block.
        EXPECT_FALSE(tx.commit()) << "a second commit has nothing to keep";
    }
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(s->getString("b"), "2");
    {
        // No commit is called here, so the destructor rolls back. It has to restore an overwritten
        // value (a from 5 to 1) as well as a deleted key (b returns as "2").
        PreferenceStore::Transaction tx(*s);
        s->setInt("a", 5);
        s->deleteKey("b");
    }
    EXPECT_EQ(s->getInt("a"), 1);
    EXPECT_EQ(s->getString("b"), "2");
}

TEST(PreferenceTransactionTest, RefusedWriteUndoesTheOthersAndIsReported) {
    testing_support::RefusingStore file;
    auto s = file.take();
    // Written before the transaction and before any refusal, so 5 is the value the rollback must
    // return to.
    s->setInt("stock", 5);
    file.refuse("coin");
    // The capture has to exist before the commit fails, or the message checked below would be
    // missed.
    eng::log::Capture log;
    eng::log::setQuiet(true);
    {
        PreferenceStore::Transaction tx(*s);
        // A true result here means the write was accepted, not that it is kept: the refusal of
        // coin on the next line takes this one down too.
        EXPECT_TRUE(s->setInt("stock", 6));
        EXPECT_FALSE(s->setInt("coin", 0));
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(s->getInt("stock"), 5);
    EXPECT_FALSE(s->hasKey("coin"));
    EXPECT_TRUE(log.hasError("none of the transaction's writes are kept"));
    // The store goes on working for writes it accepts.
    {
        PreferenceStore::Transaction tx(*s);
        s->setInt("stock", 7);
        EXPECT_TRUE(tx.commit());
    }
    EXPECT_EQ(s->getInt("stock"), 7);
}

// Three transactions share one batch: one refused, one committed, one left without a commit. The
// batch's own write comes before them, so undoing too far back would lose it.
TEST(PreferenceTransactionTest, InsideABatchOnlyItsOwnWritesAreUndone) {
    testing_support::RefusingStore file;
    auto s = file.take();
    file.refuse("coin");
    eng::log::setQuiet(true);
    {
        PreferenceStore::Batch batch(*s);
        s->setInt("outer", 1);
        {
            PreferenceStore::Transaction failed(*s);
            s->setInt("stock", 6);
            // The refusal is ignored at the call on purpose of the test's flow: it must still
            // surface as the false commit below.
            s->setInt("coin", 0);
            EXPECT_FALSE(failed.commit());
        }
        {
            PreferenceStore::Transaction kept(*s);
            s->setInt("other", 3);
            EXPECT_TRUE(kept.commit());
        }
        {
            PreferenceStore::Transaction dropped(*s);
            s->setInt("dropped", 4);
        }
    }
    // Read after the batch has closed, so these are the values left once batch and transactions
    // have all ended.
    EXPECT_EQ(s->getInt("outer"), 1);
    EXPECT_FALSE(s->hasKey("stock"));
    EXPECT_EQ(s->getInt("other"), 3);
    EXPECT_FALSE(s->hasKey("dropped"));
}

}  // namespace
