#pragma once

#include "QtPrinters.h"
#include "core/Basedati.h"
#include "core/Config.h"
#include "core/GlobalGen.h"
#include "engine/storage/DataFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh data folder, the packaged configuration with a test seal key, the packaged template
// and one live application state object.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        engine::DataFolder::setPath(dataDir.path());
        core::Config config = core::Config::load();
        config.ProtectedStoreKey = QStringLiteral("test-store-key");
        core::Config::setCurrent(config);
        core::Basedati::setPackageFolder(QStringLiteral(":/"));
        state = std::make_unique<core::GlobalGen>();
        ASSERT_TRUE(state->isInstance());
    }
    void TearDown() override { core::Basedati::setPackageFolder(QStringLiteral(":/")); }

    QString dataFile(const QString &name) const { return dataDir.filePath(name); }

    QTemporaryDir dataDir;
    std::unique_ptr<core::GlobalGen> state;
};
