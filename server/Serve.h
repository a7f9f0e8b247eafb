#pragma once

#include "Options.h"

// Builds the content database from the content folder, opens the reports database and serves
// until SIGINT or SIGTERM; returns the exit code.
int serve(const ServeOptions &options);

// Runs one administration command; returns the exit code.
int administer(const AdminOptions &options);
