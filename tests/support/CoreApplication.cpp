// Linked into a test executable that needs a QCoreApplication (resources, application paths):
// the application object lives for the whole run of the tests.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CoreApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "boravia-tests";
        static char *argv[] = { name, nullptr };
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }

private:
    std::unique_ptr<QCoreApplication> app;
};

const auto *environment = ::testing::AddGlobalTestEnvironment(new CoreApplication);

} // namespace
