#pragma once

#include <string>

namespace Tumbletile
{

class Arguments;
class GameDriver;

/// Carries out one command of a script, launching the game first if the verb needs it running.
void RunVerb(GameDriver& game, const std::string& verb, Arguments& arguments);

/// A line of help for each verb.
std::string DescribeVerbs();

}
