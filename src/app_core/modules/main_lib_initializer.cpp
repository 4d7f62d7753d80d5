/*
 * Takes the service library from scene wake-up to running modules: the table is registered,
 * instances are created, then a routine waits for Firebase and starts the synchronous and after
 * them the asynchronous modules. A second routine waits for the consent answer before asking
 * `AttManager` for its popup. Registration must have succeeded before `Initialize`, which
 * otherwise throws. Progress flags are set before the matching events, so listeners already see
 * them.
 */
#include "app_core/modules/main_lib_initializer.h"

#include "app_core/backend/firebase_core.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/declination/app_declination_manager.h"
#include "app_core/modules/library_version.h"
#include "app_core/modules/main_lib_config.h"
#include "app_core/modules/service_locator.h"
#include "engine/host/application.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "platform/att/att_manager.h"
#include "platform/consent/consent_manager.h"

namespace Tumbletile
{

namespace
{

constexpr int TargetFrameRate = 60;

bool IsConsentAnswered()
{
    return ConsentManager::Instance().CanProceedToGameplay();
}

void StartAll(const MainLibInitializer::ModuleMap& modules)
{
    // `InitializeModule` catches its own failures, so one broken module does not keep the later
    // ones from starting.
    for (const auto& [name, module] : modules)
        module->InitializeModule();
}

}

void MainLibInitializer::OnAwake()
{
    Application::SetTargetFrameRate(TargetFrameRate);
    _mainLibConfig = MainLibConfig::Instance();
    if (!_mainLibConfig)
        Debug::LogError("No config file for MainLib was found in Resources");
    if (_wiring.initializeOnAwake)
    {
        CollectModules();
        Initialize();
        Debug::LogBreadcrumb(this, "OnAwake");
    }
}

void MainLibInitializer::CollectModules()
{
    if (_modulesCollected)
        return;
    try
    {
        // An earlier attempt that threw may have left some rows behind; the flag stays false on
        // failure, so a retry starts from empty maps.
        _modules.clear();
        _asynchronousModules.clear();
        _wiring.moduleTable(*this);
    }
    catch (...)
    {
        _exception = std::current_exception();
        Debug::LogException(_exception);
        throw;
    }
    _modulesCollected = true;
    Debug::LogBreadcrumb(this, "CollectModules");
}

void MainLibInitializer::AddModule(ModuleDefinition definition)
{
    // Both the row and the per-app setting must agree; with the setting off, an asynchronous row
    // joins the synchronous map and starts before `OnInitialized`.
    const bool startsLater =
        definition.asynchronous && AppDeclinationManager::Current()->enableAsynchronousInitialization;
    const auto module = std::make_shared<ModuleInfo>(std::move(definition));
    (startsLater ? _asynchronousModules : _modules).Set(module->Name(), module);
}

void MainLibInitializer::Initialize()
{
    if (!_modulesCollected)
        throw ArgumentException("The modules have not been collected.");
    // Creation is attempted for both maps before the first start action runs, so a start action
    // can find modules that start later.
    for (const auto& [name, module] : AllModules())
        module->CreateInstance();
    // A call during a start still in progress adds neither a second run nor a second consent wait.
    if (_run.IsRunning())
        return;
    if (!_initialized)
        _run = StartRoutine(InitializeRoutine());
    StartRoutine(InitializeAtt());
}

bool MainLibInitializer::CanProceedToGameplay() const
{
    const FirebaseCore& core = FirebaseCore::Instance();
    return core.IsReady() && core.CanProceedToGameplay() && IsConsentAnswered();
}

MainLibInitializer::ModuleMap MainLibInitializer::AllModules() const
{
    ModuleMap all = _modules;
    for (const auto& [name, module] : _asynchronousModules)
        all.Set(name, module);
    return all;
}

Task<> MainLibInitializer::InitializeRoutine()
{
    co_await WaitUntil([] { return FirebaseCore::Instance().IsReady(); });

    StartAll(_modules);
    _initialized = true;
    OnInitialized.InvokeGuarded();

    StartAll(_asynchronousModules);
    _asyncInitialized = true;
    OnAsyncInitialized.InvokeGuarded();

    Debug::LogBreadcrumb(this, "InitializeRoutine");
    SetCustomFirebaseInfo();
}

Task<> MainLibInitializer::InitializeAtt()
{
    co_await WaitUntil(&IsConsentAnswered);
    AttManager::Instance().TryShowPopup();
}

void MainLibInitializer::SetCustomFirebaseInfo() const
{
    FirebaseCrashlytics& crashlytics = FirebaseCrashlytics::Instance();
    const std::string version = Versioning::Version::Get();
    crashlytics.LogAsync("ML v" + version);
    crashlytics.SetCustomKeyAsync(VersionKey, version);

    std::vector<std::string> unready;
    for (const auto& [name, module] : AllModules())
    {
        // Anything but `Ready` is listed, `Warning` and `Disabled` included; with nothing to list
        // the key is left unset.
        if (module->GetStatus() != ModuleStatus::Ready)
            unready.push_back(Format("{0}: {1}", name, module->GetStatus()));
    }
    if (!unready.empty())
        crashlytics.SetCustomKeyAsync(ModulesKey, Join(", ", unready));
}

}
