#pragma once

namespace Tumbletile
{

class MainLibInitializer;

/// Start-up hook: makes the assets that the service library expects to find, and gives them their templates.
void LoadServiceLibraryAssets();

/// Start-up hook: decides the test-device mode, and from it how much is logged.
void InitializeTestDeviceAndLog();

/// Adds the initializer to the first scene.
void BuildMainLibInitializer();

/// The service modules, in the order in which they start.
void AddServiceModules(MainLibInitializer& library);

}
