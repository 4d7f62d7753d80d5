/*
 * Masks a log line in two passes: the receipts first, then each stored secret. SetSecrets replaces
 * the whole list and Apply reads it, both under the mutex, because they may run on different
 * threads.
 */
#include "debug/console/log_masking.h"

#include "analytics/skarvet/skarvet_logger.h"
#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "app_core/backend/firebase_installations.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

/// Shorter values would mask ordinary words.
constexpr std::size_t ShortestSecret = 8;

}

void LogMasking::SetSecrets(std::vector<std::string> secrets)
{
    // This also drops empty values, which Apply would find at the same place without end.
    std::erase_if(secrets, [](const std::string& secret) { return secret.size() < ShortestSecret; });
    // The longer first, so that a secret inside another leaves no part of the outer one.
    std::ranges::sort(secrets, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    const std::lock_guard lock(_mutex);
    _secrets = std::move(secrets);
}

std::string LogMasking::Apply(std::string_view line) const
{
    std::string masked = SkarvetLogger::MaskReceipts(line);
    const std::lock_guard lock(_mutex);
    // The search resumes where the mask was put. A secret has at least 8 characters and the mask
    // 3, so each replacement shortens the line and the loop ends.
    for (const std::string& secret : _secrets)
        for (std::size_t found = masked.find(secret); found != std::string::npos; found = masked.find(secret, found))
            masked.replace(found, secret.size(), Mask);
    return masked;
}

std::vector<std::string> LogMasking::CurrentSecrets()
{
    // These are the values at the moment of the call; a token that changes later is masked only
    // after another SetSecrets.
    return {
        SkarvetMainlibInitializer::ProductionApiKey(), SkarvetMainlibInitializer::ProductionHmacKey(),
        SkarvetMainlibInitializer::StagingApiKey(),    SkarvetMainlibInitializer::StagingHmacKey(),
        FirebaseInstallations::Instance().Token(),
    };
}

}
