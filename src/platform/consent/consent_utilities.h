#pragma once

/// Which rules of consent hold in the device's country. The country is read anew at every call.
namespace Tumbletile::ConsentUtilities
{

bool IsEuropeanUser();

/// Brazil and Canada, where the player must choose on the consent panel.
bool IsOptInUser();
bool IsAmericanUser();

}
