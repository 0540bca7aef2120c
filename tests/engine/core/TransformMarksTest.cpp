// A pose write marks the subtree below it, and a list that watches a transform hears of it: once
// per write, or once per batch of writes however they nest.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MoveList.hpp"
#include "support/EngineTest.hpp"

using namespace eng;

namespace {

class TransformMarks : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        top = &make("Top");
        middle = &make("Middle", top);
        leaf = &make("Leaf", middle);
        middle->transform().setLocalPosition({10, 0, 0});
        leaf->transform().setLocalPosition({5, 0, 0});
    }
    GameObject* top = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
};

TEST_F(TransformMarks, ABatchMarksEachWrittenSubtreeOnceAtItsEndAndABatchedReadSeesTheWrites) {
    MoveList moved;
    MoveWatch watch;
    moved.watch(leaf->transform(), watch);
    moved.take();
    std::uint64_t before = leaf->transform().poseVersion();
    {
        Transform::MarkBatch batch;
        // Inside out: the walk from the top must still reach what the walk from the middle marked.
        middle->transform().setLocalAngle(90);
        top->transform().setLocalPosition({100, 0, 0});
        EXPECT_EQ(leaf->transform().poseVersion(), before) << "marks wait for the batch's end";
        {
            Transform::MarkBatch inner;
            leaf->transform().setLocalScale({2, 2});
        }
        EXPECT_EQ(leaf->transform().poseVersion(), before) << "an inner batch leaves them to the outer one";
    }
    std::uint64_t after = leaf->transform().poseVersion();
    EXPECT_GT(after, before);
    for (GameObject* o : {top, middle, leaf}) {
        SCOPED_TRACE(o->name());
        EXPECT_EQ(o->transform().poseVersion(), after) << "one walk, one version";
        EXPECT_EQ(o->transform().localVersion(), after);
        EXPECT_TRUE(o->transform().hasChanged());
    }
    EXPECT_EQ(moved.take().size(), 1u);
    EXPECT_TRUE(moved.take().empty());

    {
        Transform::MarkBatch batch;
        middle->transform().setLocalAngle(0);
        // Reading a world matrix marks what was written first.
        Vec2 p = leaf->transform().position().xy();
        EXPECT_NEAR(p.x, 115, 1e-4f);
        EXPECT_NEAR(p.y, 0, 1e-4f);
    }
    moved.unwatch(leaf->transform(), watch);
}

TEST_F(TransformMarks, AWatchedTransformIsListedOncePerMoveUntilItIsUnwatchedOrGone) {
    MoveList moved;
    MoveWatch a, b;
    moved.watch(leaf->transform(), a);
    moved.watch(leaf->transform(), b);
    ASSERT_EQ(MoveList::watchesOf(leaf->transform()), &b);
    EXPECT_EQ(b.next, &a);
    top->transform().setLocalPosition({1, 0, 0});
    middle->transform().setLocalPosition({2, 0, 0});
    auto taken = moved.take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], &leaf->transform());
    // One watcher gone, the other still hears.
    moved.unwatch(leaf->transform(), b);
    leaf->transform().setLocalAngle(5);
    EXPECT_EQ(moved.take().size(), 1u);
    // Listed, then unwatched: off the list.
    leaf->transform().setLocalAngle(6);
    moved.unwatch(leaf->transform(), a);
    EXPECT_TRUE(moved.take().empty());
    EXPECT_EQ(MoveList::watchesOf(leaf->transform()), nullptr);
    // Listed, then destroyed: off the list too.
    moved.watch(middle->transform(), a);
    middle->transform().setLocalAngle(7);
    destroy(*middle);
    step();
    EXPECT_TRUE(moved.take().empty());
}

TEST_F(TransformMarks, ATransformFollowedByAnotherListAfterAnEarlierOneIsListedThereFromItsFirstMove) {
    MoveList first, second;
    MoveWatch a, b;
    first.watch(leaf->transform(), a);
    leaf->transform().setLocalAngle(1);
    EXPECT_EQ(first.take().size(), 1u);
    first.unwatch(leaf->transform(), a);
    second.watch(leaf->transform(), b);
    leaf->transform().setLocalAngle(2);
    auto& taken = second.take();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], &leaf->transform());
    second.unwatch(leaf->transform(), b);
}

TEST_F(TransformMarks, AWriteReachesTheChildrenTheObjectHasNowInTheirOrder) {
    GameObject& root = make("Root");
    GameObject& a = root.addChild("a");
    GameObject& b = root.addChild("b");
    GameObject& c = root.addChild("c");
    MoveList moved;
    MoveWatch wa, wb, wc;
    moved.watch(a.transform(), wa);
    moved.watch(b.transform(), wb);
    moved.watch(c.transform(), wc);
    // The list names the transforms in the order the walk reached them: pre-order, siblings in order.
    auto reachedByARootWrite = [&] {
        moved.take();
        root.transform().setLocalAngle(root.transform().localAngle() + 1);
        std::vector<std::string> names;
        for (Transform* t : moved.take()) names.push_back(t->gameObject().name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(reachedByARootWrite(), (Names{"a", "b", "c"}));
    c.setSiblingIndex(0);
    EXPECT_EQ(reachedByARootWrite(), (Names{"c", "a", "b"}));
    c.setParent(&b);
    EXPECT_EQ(c.transform().parent(), &b.transform());
    EXPECT_EQ(reachedByARootWrite(), (Names{"a", "b", "c"}));
    a.setParent(nullptr);
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(reachedByARootWrite(), (Names{"b", "c"}));

    // A copy's children follow the copy, not the source.
    c.transform().setLocalPosition({5, 0, 0});
    GameObject& copy = instantiate(b);
    GameObject& copiedChild = *copy.child("c");
    ASSERT_EQ(copiedChild.transform().parent(), &copy.transform());
    Vec2 before = copiedChild.transform().position().xy();
    b.transform().setLocalPosition({100, 0, 0});
    EXPECT_EQ(copiedChild.transform().position().xy(), before);
    copy.transform().setLocalPosition(copy.transform().localPosition() + Vec3{0, 50, 0});
    EXPECT_NEAR(copiedChild.transform().position().y, before.y + 50, 1e-3f);

    // A destroyed child is never reached again.
    moved.unwatch(a.transform(), wa);
    moved.unwatch(c.transform(), wc);
    destroy(c);
    step();
    EXPECT_EQ(reachedByARootWrite(), (Names{"b"}));
    moved.unwatch(b.transform(), wb);
}

// A walk may leave a stale subtree that nothing reads as it is: whatever starts to read it later,
// or moves under it, must still see every move from then on.
TEST_F(TransformMarks, ASubtreeNothingReadsStillShowsEveryMoveToWhatStartsReadingIt) {
    // Nothing has read the leaf: these writes may leave it unwalked.
    top->transform().setLocalPosition({1, 0, 0});
    top->transform().setLocalPosition({2, 0, 0});
    EXPECT_NEAR(leaf->transform().position().x, 17, 1e-4f) << "its world matrix still follows";

    struct Reader {
        const char* what;
        std::function<void(Transform&)> start;
        std::function<bool(Transform&)> sawMove;  // after a write above it
    };
    MoveList moved;
    MoveWatch watch;
    std::uint64_t version = 0;
    const Reader readers[] = {
        {"its version", [&](Transform& t) { version = t.poseVersion(); },
         [&](Transform& t) { return t.poseVersion() != version; }},
        {"its change flag", [](Transform& t) { t.clearChanged(); },
         [](Transform& t) { return t.hasChanged(); }},
        {"its moves", [&](Transform& t) { moved.watch(t, watch); },
         [&](Transform& t) {
             auto& taken = moved.take();
             bool listed = taken.size() == 1 && taken[0] == &t;
             moved.unwatch(t, watch);
             return listed;
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        // A fresh unread object under the leaf, stale after two writes above it.
        GameObject& fresh = make("Fresh", leaf);
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        reader.start(fresh.transform());
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        EXPECT_TRUE(reader.sawMove(fresh.transform()));
        // Read, then moved under an unread object: the writes above reach it there too.
        GameObject& unread = make("Unread", leaf);
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        fresh.setParent(&unread, false);
        reader.start(fresh.transform());
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        top->transform().setLocalAngle(top->transform().localAngle() + 1);
        EXPECT_TRUE(reader.sawMove(fresh.transform()));
        destroy(unread);
        step();
    }
}

}  // namespace
