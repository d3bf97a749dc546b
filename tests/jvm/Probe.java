package tests;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** What the tests of the Java helper call. */
public final class Probe {
    private static final List<WeakReference<Object>> seen = new ArrayList<>();
    private static Thread caller;

    static void load(String library) { System.load(library); }

    static String describe(boolean z, int i, long j, float f, double d) {
        return z + " " + i + " " + j + " " + f + " " + d;
    }
    static boolean negate(boolean value) { return !value; }
    static int negate(int value) { return -value; }
    static long negate(long value) { return -value; }
    static float negate(float value) { return -value; }
    static double negate(double value) { return -value; }

    static String echo(String text) { return watch(new String(watch(text))); }
    static byte[] echo(byte[] bytes) { return watch(watch(bytes).clone()); }
    static int[] echo(int[] ints) { return watch(watch(ints).clone()); }
    static int[] codePoints(String text) { return text.codePoints().toArray(); }
    static String noText() { return null; }
    static byte[] noBytes() { return null; }
    static int fail() { throw watch(new IllegalStateException("out of order")); }

    static void noteCaller() { caller = Thread.currentThread(); }
    static boolean isCallerAttached() { return caller.isAlive(); }

    static native String bracket(String text);
    static String callBracket(String text) { return bracket(text); }

    /** How many of the objects that crossed to or from native code something still holds. */
    static int heldObjects() {
        System.gc();
        seen.removeIf(reference -> reference.get() == null);
        return seen.size();
    }

    private static <T> T watch(T object) {
        seen.add(new WeakReference<>(object));
        return object;
    }
}
