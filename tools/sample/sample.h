#pragma once
// Makes a consistent sample department in a directory.
