// Makes a new policy from a template policy of an earlier version.
#pragma once

#include "platform/sdk/ConsoleInterfaces.h"

/// Empty when the console offers no template; an Error when it does not know the interface.
InterfaceRef<SettingsStorage> GetTemplatePolicy(PluginInterfaces& provider);

/// What the migration fills in. A profile has had its own defaults written already.
enum class MigrationTarget { Policy, Profile };

/// Writes the defaults, then copies over them those of the template's values and padlocks that the defaults know.
/// Every failure is an Error, and the sections saved before it stay saved. The defaults of a profile are its own, so
/// that a padlock that they leave open is closed only by the template's.
void MigratePolicy(PluginInterfaces& provider, MigrationTarget target = MigrationTarget::Policy);
