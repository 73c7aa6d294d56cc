/*
 * Exercises a registry through which platform classes are called by name, with arguments and
 * results carried as variant values. A small counter class is registered and called, and its
 * shared count shows which calls really ran. Failures are told apart by the type name inside the
 * platform error. The later tests cover ownership after the registry is gone and calls made while
 * other threads register classes.
 */
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/Bridge/PlatformMethods.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Quorvane::Platform {
namespace {

// An empty string means that nothing was thrown; exceptions of other kinds pass through and fail
// the test.
std::string TypeOfFailure(const std::function<void()>& call) {
    try {
        call();
    } catch (const PlatformError& error) {
        return error.Type();
    }
    return "";
}

// The methods share the count with the caller, who can read it without going through the registry.
// It is atomic because several threads call "add" at once.
std::shared_ptr<PlatformMethods> Counter(std::shared_ptr<std::atomic<int>> count) {
    auto counter = std::make_shared<PlatformMethods>();
    counter->Define<int>("add", [count](int amount) { *count += amount; })
        .Define("get", [count] { return count->load(); })
        .Define<std::string, bool>("echo",
                                   [](const std::string& text, bool twice) { return twice ? text + text : text; });
    return counter;
}

TEST(PlatformClassesTest, AClassIsCalledByItsNameWithArgumentsOfTheRightKinds) {
    PlatformClasses classes;
    const auto count = std::make_shared<std::atomic<int>>(0);
    classes.Register("com.example.Counter", Counter(count));

    EXPECT_TRUE(std::holds_alternative<std::monostate>(classes.CallStatic("com.example.Counter", "add", {5})));
    EXPECT_EQ(classes.CallStatic<int>("com.example.Counter", "get"), 5);
    EXPECT_EQ(classes.CallStatic<std::string>("com.example.Counter", "echo", {std::string("ab"), true}), "abab");

    EXPECT_EQ(TypeOfFailure([&] { classes.CallStatic("com.example.Missing", "get"); }), "ClassNotFoundException");
    EXPECT_EQ(TypeOfFailure([&] { classes.CallStatic("com.example.Counter", "reset"); }), "NoSuchMethodError");
    // Kinds must match exactly: a bool is not turned into an int, and a wrong number of arguments
    // is treated like an unknown method.
    EXPECT_EQ(TypeOfFailure([&] { classes.CallStatic("com.example.Counter", "add", {true}); }), "NoSuchMethodError");
    EXPECT_EQ(TypeOfFailure([&] { classes.CallStatic("com.example.Counter", "add", {1, 2}); }), "NoSuchMethodError");
    EXPECT_EQ(TypeOfFailure([&] { classes.CallStatic("com.example.Counter", "add"); }), "NoSuchMethodError");
    EXPECT_EQ(TypeOfFailure([&] { classes.CallStatic<bool>("com.example.Counter", "get"); }), "ClassCastException");
    // Still 5, so none of the refused "add" calls reached the counter.
    EXPECT_EQ(*count, 5);
}

TEST(PlatformClassesTest, ANameIsTakenOnceAndAClassIsNeverNull) {
    PlatformClasses classes;
    classes.Register("com.example.Counter", Counter(std::make_shared<std::atomic<int>>(0)));
    EXPECT_THROW(classes.Register("com.example.Counter", std::make_shared<PlatformMethods>()), InvalidOperationError);
    EXPECT_THROW(classes.Register("com.example.Other", nullptr), ArgumentError);
}

TEST(PlatformClassesTest, AnOpenedClassOutlivesTheRegistry) {
    const auto count = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<IPlatformClass> opened;
    {
        PlatformClasses classes;
        classes.Register("com.example.Counter", Counter(count));
        // The pointer shares ownership, so the class stays callable after the registry ends with
        // this block.
        opened = classes.Open("com.example.Counter");
    }
    opened->CallStatic("add", std::vector<PlatformValue>{2});
    EXPECT_EQ(*count, 2);
}

TEST(PlatformClassesTest, ThreadsCallClassesWhileOthersAreRegistered) {
    PlatformClasses classes;
    const auto count = std::make_shared<std::atomic<int>>(0);
    classes.Register("com.example.Counter", Counter(count));
    constexpr int Threads = 4;
    constexpr int Calls = 200;
    {
        // Each jthread joins when the vector is destroyed, so the count below is read after all 4
        // * 200 = 800 calls.
        std::vector<std::jthread> callers;
        for (int i = 0; i < Threads; ++i) {
            callers.emplace_back([&classes] {
                for (int call = 0; call < Calls; ++call)
                    classes.CallStatic("com.example.Counter", "add", {1});
            });
        }
        // Each name is new, because registering a taken one throws.
        for (int i = 0; i < Calls; ++i)
            classes.Register("com.example.Other" + std::to_string(i), std::make_shared<PlatformMethods>());
    }
    EXPECT_EQ(*count, Threads * Calls);
}

} // namespace
} // namespace Quorvane::Platform
