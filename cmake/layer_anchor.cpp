// Gives a layer library one object file while the layer has no sources yet.
namespace zevivav6_layer_anchor {
int anchor = 0;
}
