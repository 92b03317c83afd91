/*
 * A forward declaration only; Shell gets no definition in this header.
 */
#pragma once
class Shell;
