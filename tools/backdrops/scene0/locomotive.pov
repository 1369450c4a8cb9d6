// Backdrop 0: a red steam tank engine puffing smoke on a garden railway.
// Units are centimetres: the engine is about 34 cm long, the track gauge 4.5 cm.
#version 3.7;
global_settings {
  assumed_gamma 1.0
  max_trace_level 8
  #if (!defined(Fast) & !defined(DepthPass))
  radiosity {
    pretrace_start 0.08 pretrace_end 0.02
    count 35 nearest_count 5 error_bound 1.5
    recursion_limit 1 low_error_factor 0.6
    gray_threshold 0 brightness 1
  }
  #end
}

#declare R = seed(2024);

camera {
  perspective
  location <-14, 11, -44>
  look_at  <1, 13, 0>
  angle 50
  right x up y
}

// The depth pass: no light at all, only a white fog that thickens with distance, so
// each pixel's grey tells how far away it is (the finisher blurs by it).
#ifdef (DepthPass)
  fog { distance 180 color rgb 1 }
  #default { finish { ambient 0 emission 0 diffuse 0 specular 0 reflection 0 } }
#else
light_source { <-900, 1300, -500> color rgb <1.6, 1.48, 1.30>
  #ifndef (Fast) area_light <40,0,0>, <0,0,40>, 2, 2 adaptive 1 jitter circular orient #end }
#ifdef (Fast) light_source { <0, 3000, -1000> color rgb <0.3, 0.33, 0.4> shadowless } #end
#end

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.85, 0.90, 0.96>]
      [0.25 color rgb <0.45, 0.62, 0.90>]
      [1.00 color rgb <0.22, 0.40, 0.80>]
    }
  }
  pigment {
    bozo turbulence 0.8 octaves 6 omega 0.55 lambda 2.2
    color_map { [0.0 color rgbt 1] [0.5 color rgbt 1] [0.7 color rgbt <1, 1, 1, 0.3>] [1.0 color rgbt <0.85, 0.87, 0.9, 0>] }
    scale <0.4, 0.08, 0.4>
  }
}

// ------------------------------------------------------------ materials
#declare Paint = finish { diffuse 0.7 specular 0.55 roughness 0.012 reflection { 0.02, 0.10 } }
#declare RedPaint = texture {
  pigment { color rgb <0.58, 0.035, 0.025> }
  normal { bumps 0.03 scale 0.5 }
  finish { Paint }
}
#declare BlackPaint = texture {
  pigment { color rgb <0.025, 0.025, 0.028> }
  finish { diffuse 0.6 specular 0.4 roughness 0.02 }
}
#declare Brass = texture {
  pigment { color rgb <0.75, 0.52, 0.18> }
  finish { ambient 0 diffuse 0.35 specular 0.8 roughness 0.008 metallic reflection { 0.35 metallic } }
}
#declare Steel = texture {
  pigment { color rgb <0.62, 0.62, 0.64> }
  finish { diffuse 0.4 specular 0.7 roughness 0.01 metallic reflection { 0.3 metallic } }
}
#declare RustSteel = texture {
  pigment { granite color_map { [0 color rgb <0.30, 0.17, 0.09>] [0.6 color rgb <0.42, 0.26, 0.14>] [1 color rgb <0.22, 0.14, 0.09>] } scale 0.4 }
  finish { diffuse 0.7 }
}

#ifdef (DepthPass)
  #declare Flat = texture { pigment { color rgb 0 } finish { ambient 0 diffuse 0 } }
  #declare RedPaint = texture { Flat }
  #declare BlackPaint = texture { Flat }
  #declare Brass = texture { Flat }
  #declare Steel = texture { Flat }
  #declare Paint = finish { ambient 0 diffuse 0 }
#end

// ------------------------------------------------------------ the engine
#macro Wheel(Rw)
  union {
    difference {
      cylinder { <0, 0, -0.35>, <0, 0, 0.35>, Rw }
      cylinder { <0, 0, -1>, <0, 0, 1>, Rw - 0.45 }
      texture { Steel }
    }
    // flange on the inner side
    cylinder { <0, 0, 0.25>, <0, 0, 0.45>, Rw + 0.35 texture { Steel } }
    difference {
      cylinder { <0, 0, -0.25>, <0, 0, 0.25>, Rw - 0.42 }
      cylinder { <0, 0, -1>, <0, 0, 1>, Rw - 0.75 }
      texture { RedPaint }
    }
    #local S = 0;
    #while (S < 12)
      cylinder { <0, 0, 0>, <0, Rw - 0.6, 0>, 0.16 rotate z * S * 30 texture { RedPaint } }
      #local S = S + 1;
    #end
    cylinder { <0, 0, -0.4>, <0, 0, 0.3>, 0.75 texture { RedPaint } }
    cylinder { <0, 0, -0.55>, <0, 0, -0.3>, 0.35 texture { Steel } }
    // counterweight
    intersection {
      cylinder { <0, 0, -0.2>, <0, 0, 0.2>, Rw - 0.6 }
      plane { y, -(Rw - 0.6) * 0.45 }
      texture { RedPaint }
    }
  }
#end

#declare WheelR = 2.8;
#declare WheelX = array[3] { -8.5, -2.0, 4.5 }
#declare Crank = 0.95;
#declare CrankA = 35;

#declare Engine = union {
  // running board and frame
  box { <-16.5, 4.0, -4.5>, <16.2, 4.6, 4.5> texture { BlackPaint } }
  box { <-16.0, 2.4, -2.9>, <15.4, 4.0, 2.9> texture { RedPaint } }
  // valance: red edge of the running board
  box { <-16.5, 3.6, -4.55>, <16.2, 4.1, -4.4> texture { RedPaint } }
  box { <-16.5, 3.6, 4.4>, <16.2, 4.1, 4.55> texture { RedPaint } }
  // boiler with brass bands
  cylinder { <-7, 8.4, 0>, <10.2, 8.4, 0>, 3.55 texture { RedPaint } }
  #local B = -4.5;
  #while (B < 10)
    cylinder { <B, 8.4, 0>, <B + 0.3, 8.4, 0>, 3.62 texture { Brass } }
    #local B = B + 4.6;
  #end
  // smokebox and its door
  cylinder { <10.2, 8.4, 0>, <14.2, 8.4, 0>, 3.75 texture { BlackPaint } }
  cylinder { <10.2, 8.4, 0>, <10.8, 8.4, 0>, 3.9 texture { BlackPaint } }
  intersection {
    sphere { <11.2, 8.4, 0>, 3.6 scale <1, 1, 1> }
    plane { -x, -14.1 }
    scale <1, 1, 1>
    texture { BlackPaint }
  }
  sphere { <14.9, 8.4, 0>, 0.35 texture { Brass } }
  torus { 3.0, 0.12 rotate z * 90 translate <14.35, 8.4, 0> texture { Steel } }
  // chimney with copper cap
  cylinder { <12.2, 11.0, 0>, <12.2, 15.2, 0>, 1.05 texture { BlackPaint } }
  cone { <12.2, 15.0, 0>, 1.05, <12.2, 16.0, 0>, 1.45 texture { Brass } }
  difference {
    cylinder { <12.2, 15.95, 0>, <12.2, 16.25, 0>, 1.5 }
    cylinder { <12.2, 15.0, 0>, <12.2, 17.0, 0>, 1.1 }
    texture { Brass }
  }
  // brass dome and safety valve
  cylinder { <3.5, 11.0, 0>, <3.5, 12.6, 0>, 1.45 texture { Brass } }
  sphere { <3.5, 12.6, 0>, 1.45 scale <1, 0.55, 1> translate <0, 5.67, 0> texture { Brass } }
  cylinder { <-3.5, 11.2, 0>, <-3.5, 13.0, 0>, 0.45 texture { Brass } }
  sphere { <-3.5, 13.1, 0>, 0.55 texture { Brass } }
  // whistle on the cab front
  cylinder { <-7.6, 15.4, 0.8>, <-7.6, 16.8, 0.8>, 0.25 texture { Brass } }
  // side tanks
  #local Z = -1;
  #while (Z <= 1)
    box { <-7.0, 4.6, 2.5 * Z>, <8.0, 9.6, 4.3 * Z> texture { RedPaint } }
    box { <-7.1, 9.5, 2.45 * Z>, <8.1, 9.8, 4.4 * Z> texture { BlackPaint } }
    // lining on the tank sides
    box { <-6.2, 5.3, 4.31 * Z>, <7.2, 5.45, 4.36 * Z> texture { Brass } }
    box { <-6.2, 8.75, 4.31 * Z>, <7.2, 8.9, 4.36 * Z> texture { Brass } }
    box { <-6.2, 5.3, 4.31 * Z>, <-6.05, 8.9, 4.36 * Z> texture { Brass } }
    box { <7.05, 5.3, 4.31 * Z>, <7.2, 8.9, 4.36 * Z> texture { Brass } }
    // cylinders and their steam chests
    cylinder { <10.8, 4.0, 3.6 * Z>, <16.0, 4.0, 3.6 * Z>, 1.45 texture { RedPaint } }
    cylinder { <10.6, 4.0, 3.6 * Z>, <10.9, 4.0, 3.6 * Z>, 1.55 texture { Brass } }
    cylinder { <15.9, 4.0, 3.6 * Z>, <16.2, 4.0, 3.6 * Z>, 1.55 texture { Brass } }
    #local Z = Z + 2;
  #end
  // cab with spectacle windows and open side
  difference {
    box { <-16.0, 4.6, -4.3>, <-7.0, 15.3, 4.3> }
    box { <-15.4, 4.0, -3.8>, <-7.6, 16.0, 3.8> }
    // side openings
    box { <-14.6, 9.8, -5>, <-9.8, 14.2, 5> }
    box { <-13.8, 4.7, -5>, <-11.4, 9.9, 5> }
    // round front windows
    cylinder { <-8, 12.6, -2.3>, <-6, 12.6, -2.3>, 1.25 }
    cylinder { <-8, 12.6, 2.3>, <-6, 12.6, 2.3>, 1.25 }
    texture { RedPaint }
  }
  torus { 1.25, 0.16 rotate z * 90 translate <-6.95, 12.6, -2.3> texture { Brass } }
  torus { 1.25, 0.16 rotate z * 90 translate <-6.95, 12.6, 2.3> texture { Brass } }
  // window glass with a little sky in it
  cylinder { <-7.3, 12.6, -2.3>, <-7.2, 12.6, -2.3>, 1.25
    texture { pigment { color rgb <0.05, 0.06, 0.07> } finish { reflection 0.3 specular 0.9 roughness 0.003 } } }
  cylinder { <-7.3, 12.6, 2.3>, <-7.2, 12.6, 2.3>, 1.25
    texture { pigment { color rgb <0.05, 0.06, 0.07> } finish { reflection 0.3 specular 0.9 roughness 0.003 } } }
  // cab interior: dark, with a glint of the firebox
  box { <-15.3, 4.6, -3.7>, <-7.7, 5.0, 3.7> texture { pigment { color rgb <0.05, 0.04, 0.03> } } }
  sphere { <-8.5, 7, 0>, 1.0 texture { pigment { color rgb <1.0, 0.45, 0.1> } finish { emission 1.5 diffuse 0 } } }
  // arched roof
  intersection {
    cylinder { <-16.6, 8.8, 0>, <-6.4, 8.8, 0>, 7.6 }
    plane { -y, -15.1 }
    box { <-17, 0, -4.9>, <-6, 20, 4.9> }
    texture { BlackPaint }
  }
  // buffer beam, buffers and coupling
  box { <15.4, 2.2, -4.9>, <16.4, 5.0, 4.9> texture { RedPaint } }
  box { <-17.2, 2.2, -4.9>, <-16.0, 5.0, 4.9> texture { RedPaint } }
  #local Z = -1;
  #while (Z <= 1)
    cylinder { <16.4, 3.5, 3.1 * Z>, <17.8, 3.5, 3.1 * Z>, 0.5 texture { BlackPaint } }
    cylinder { <17.7, 3.5, 3.1 * Z>, <18.1, 3.5, 3.1 * Z>, 1.0 texture { Steel } }
    cylinder { <-17.2, 3.5, 3.1 * Z>, <-18.6, 3.5, 3.1 * Z>, 0.5 texture { BlackPaint } }
    cylinder { <-18.5, 3.5, 3.1 * Z>, <-18.9, 3.5, 3.1 * Z>, 1.0 texture { Steel } }
    #local Z = Z + 2;
  #end
  torus { 0.5, 0.13 translate <17.2, 3.3, 0> texture { Steel } }
  // lamp on the smokebox front
  union {
    box { <-0.6, 0, -0.6>, <0.6, 1.4, 0.6> }
    cone { <0, 1.4, 0>, 0.5, <0, 1.9, 0>, 0.1 }
    translate <14.0, 11.6, 0>
    texture { BlackPaint }
  }
  cylinder { <14.55, 12.3, 0>, <14.65, 12.3, 0>, 0.45
    texture { pigment { color rgb <1, 0.95, 0.8> } finish { emission 0.6 specular 1 } } }
  // hand rail along the boiler
  #local Z = -1;
  #while (Z <= 1)
    cylinder { <-6.8, 10.3, 3.05 * Z>, <13.5, 10.3, 3.05 * Z>, 0.13 texture { Brass } }
    // wheels with crank and coupling rod
    #local I = 0;
    #while (I < 3)
      object { Wheel(WheelR) rotate x * (Z > 0 ? 180 : 0) rotate z * (I * 17 + 5) translate <WheelX[I], WheelR, 2.25 * Z> }
      #local I = I + 1;
    #end
    #local Cy = WheelR + Crank * sin(radians(CrankA));
    #local Cx = Crank * cos(radians(CrankA));
    box { <WheelX[0] + Cx - 0.3, Cy - 0.3, 3.05 * Z - 0.18>, <WheelX[2] + Cx + 0.3, Cy + 0.3, 3.05 * Z + 0.18> texture { Steel } }
    #local I = 0;
    #while (I < 3)
      cylinder { <WheelX[I] + Cx, Cy, 2.6 * Z>, <WheelX[I] + Cx, Cy, 3.35 * Z>, 0.3 texture { Steel } }
      #local I = I + 1;
    #end
    // connecting rod from the crosshead to the middle wheel
    cylinder { <WheelX[1] + Cx, Cy, 3.4 * Z>, <11.0, 4.0, 3.4 * Z>, 0.22 texture { Steel } }
    // piston rod and slide bar
    cylinder { <10.6, 4.0, 3.6 * Z>, <8.2, 4.0, 3.6 * Z>, 0.18 texture { Steel } }
    box { <6.5, 4.5, 3.3 * Z>, <10.8, 4.7, 3.9 * Z> texture { Steel } }
    // sand boxes and steps
    box { <-15.2, 1.8, 4.3 * Z>, <-14.2, 3.6, 4.5 * Z> texture { BlackPaint } }
    #local Z = Z + 2;
  #end
  // name plate on the tank side facing us
  box { <-3.5, 6.4, -4.42>, <4.5, 7.8, -4.36> texture { Brass } }
  box { <-3.2, 6.6, -4.45>, <4.2, 7.6, -4.40> texture { pigment { color rgb <0.45, 0.02, 0.02> } finish { Paint } } }
}

// a green open wagon behind the engine
#declare Wagon = union {
  difference {
    box { <-11, 3.8, -4.2>, <11, 10.5, 4.2> }
    box { <-10.4, 4.6, -3.6>, <10.4, 11, 3.6> }
    texture { pigment { color rgb <0.08, 0.22, 0.10> } finish { Paint } }
  }
  #local P = -10;
  #while (P <= 10)
    box { <P - 0.2, 3.8, -4.35>, <P + 0.2, 10.5, 4.35> texture { BlackPaint } }
    #local P = P + 5;
  #end
  box { <-10.3, 4.6, -3.5>, <10.3, 8.2, 3.5> texture { pigment { granite color_map { [0 color rgb <0.02,0.02,0.02>] [1 color rgb <0.12,0.12,0.13>] } scale 0.5 } normal { crackle 2 scale 0.4 } finish { specular 0.5 roughness 0.02 } } }
  box { <-11.5, 2.4, -3.2>, <11.5, 3.8, 3.2> texture { BlackPaint } }
  #local Z = -1;
  #while (Z <= 1)
    object { Wheel(2.1) rotate x * (Z > 0 ? 180 : 0) translate <-6, 2.1, 2.25 * Z> }
    object { Wheel(2.1) rotate x * (Z > 0 ? 180 : 0) translate < 6, 2.1, 2.25 * Z> }
    #local Z = Z + 2;
  #end
}

// The track runs along the engine's x axis; the whole train is turned toward the camera.
#declare TrackYaw = 72;

union {
  object { Engine }
  object { Wagon translate <-31.5, 0, 0> }
  rotate y * TrackYaw
}

// ------------------------------------------------------------ track
#declare Sleeper = texture {
  pigment { wood turbulence 0.1 color_map { [0 color rgb <0.24, 0.16, 0.10>] [0.5 color rgb <0.33, 0.23, 0.14>] [1 color rgb <0.20, 0.14, 0.09>] } scale 0.3 rotate y * 90 }
  normal { wood 0.6 scale 0.3 rotate y * 90 }
  finish { diffuse 0.75 specular 0.05 }
}
#declare RailTex = texture {
  pigment { gradient y color_map { [0 color rgb <0.25, 0.14, 0.07>] [0.82 color rgb <0.34, 0.20, 0.10>] [0.85 color rgb <0.75, 0.74, 0.72>] [1 color rgb <0.80, 0.80, 0.80>] } scale 0.8 translate -0.8 * y }
  finish { diffuse 0.6 specular 0.6 roughness 0.01 metallic }
}
union {
  #local X = -400;
  #while (X < 400)
    box { <X - 0.6, -0.95, -4.2>, <X + 0.6, -0.2, 4.2> texture { Sleeper } rotate y * (rand(R) - 0.5) * 3 translate <0, (rand(R) - 0.5) * 0.1, 0> }
    #local X = X + 2.6;
  #end
  #local Z = -1;
  #while (Z <= 1)
    union {
      box { <-400, -0.2, -0.55>, <400, 0.0, 0.55> }
      box { <-400, -0.8, -0.12>, <400, -0.2, 0.12> }
      box { <-400, -0.8, -0.35>, <400, -0.6, 0.35> }
      translate z * 2.25 * Z
      texture { RailTex }
    }
    #local Z = Z + 2;
  #end
  // ballast bed: a low ridge of fine grit
  intersection {
    box { <-400, -3, -7.5>, <400, -0.7, 7.5> }
    cylinder { <-401, -12, 0>, <401, -12, 0>, 11.4 }
    texture {
      pigment { granite turbulence 0.5 color_map { [0 color rgb <0.30, 0.28, 0.26>] [0.4 color rgb <0.52, 0.49, 0.45>] [0.7 color rgb <0.40, 0.37, 0.33>] [1 color rgb <0.62, 0.58, 0.53>] } scale 0.25 }
      normal { crackle 1.6 scale 0.22 }
      finish { diffuse 0.8 }
    }
  }
  rotate y * TrackYaw
}

// ------------------------------------------------------------ garden
// ground: soil and moss between the plants
plane { y, -1.6
  texture {
    pigment { bozo turbulence 0.8 color_map {
      [0.0 color rgb <0.20, 0.14, 0.08>] [0.4 color rgb <0.28, 0.20, 0.12>]
      [0.6 color rgb <0.16, 0.22, 0.07>] [1.0 color rgb <0.26, 0.34, 0.10>] } scale 4 }
    normal { granite 0.5 scale 0.6 }
    finish { diffuse 0.8 }
  }
}

#declare Leaf = texture {
  pigment { granite turbulence 0.5 color_map {
    [0.0 color rgb <0.04, 0.12, 0.02>] [0.4 color rgb <0.10, 0.26, 0.04>]
    [0.8 color rgb <0.20, 0.38, 0.07>] [1.0 color rgb <0.34, 0.46, 0.10>] } scale 1.4 }
  normal { average normal_map { [1 crackle 2.5 scale 0.35] [1 bumps 1.5 scale 0.15] } }
  finish { diffuse 0.75 specular 0.12 roughness 0.03 }
}
#declare LeafDark = texture {
  pigment { granite turbulence 0.5 color_map {
    [0.0 color rgb <0.02, 0.07, 0.03>] [0.5 color rgb <0.05, 0.16, 0.06>] [1.0 color rgb <0.14, 0.28, 0.10>] } scale 1.2 }
  normal { average normal_map { [1 crackle 2.5 scale 0.3] [1 bumps 1.5 scale 0.12] } }
  finish { diffuse 0.75 specular 0.15 roughness 0.03 }
}

#declare LeafFar = texture { LeafDark scale 6 }

// a low shrub: a cluster of leafy balls, optionally dotted with flowers
#macro Shrub(P, S, Tex, FlowerCol, NFlowers)
  union {
    blob {
      threshold 0.5
      #local K = 0;
      #while (K < 26)
        #local A = rand(R) * 2 * pi;
        #local Rr = rand(R) * S * 0.75;
        sphere { <Rr * cos(A), S * (0.2 + rand(R) * 0.7), Rr * sin(A)>, S * (0.25 + rand(R) * 0.2), 1 }
        #local K = K + 1;
      #end
      texture { Tex }
    }
    sphere { 0, 0.01 texture { Tex } }
    #local K = 0;
    #while (K < NFlowers)
      #local A = rand(R) * 2 * pi;
      #local E = rand(R) * 1.2;
      #local D = <cos(A) * cos(E), sin(E) + 0.15, sin(A) * cos(E)>;
      sphere { S * <0, 0.55, 0> + vnormalize(D) * S * (0.82 + rand(R) * 0.1), S * (0.055 + rand(R) * 0.03)
        texture { pigment { color FlowerCol * (0.75 + rand(R) * 0.4) } normal { bumps 0.5 scale 0.05 } finish { diffuse 0.8 specular 0.2 } } }
      #local K = K + 1;
    #end
    translate P
    hollow
  }
#end

// a small conifer, as garden railways like them
#macro Conifer(P, H)
  union {
    #local K = 0;
    #while (K < 9)
      cone { <0, H * K / 10, 0>, H * 0.28 * (1 - K / 10) + 0.4, <0, H * (K + 2.2) / 10, 0>, 0.2
        texture { LeafDark } rotate y * rand(R) * 360 }
      #local K = K + 1;
    #end
    translate P
    hollow
  }
#end

// rockery stones
#macro Stone(P, S)
  intersection {
    #local F = 0;
    #while (F < 10)
      plane { y, 0.75 + rand(R) * 0.3 rotate <rand(R) * 360, rand(R) * 360, 0> }
      #local F = F + 1;
    #end
    sphere { 0, 1.05 }
    hollow
    scale <S * (1 + rand(R) * 0.6), S * (0.6 + rand(R) * 0.4), S * (1 + rand(R) * 0.5)>
    rotate y * rand(R) * 360
    translate P
    texture {
      pigment { granite turbulence 0.4 color_map {
        [0 color rgb <0.26, 0.25, 0.22>] [0.5 color rgb <0.42, 0.40, 0.36>] [0.8 color rgb <0.34, 0.32, 0.28>] [1 color rgb <0.22, 0.28, 0.12>] } scale S * 0.5 }
      normal { average normal_map { [1 granite 1.0 scale 0.5] [1 crackle 0.6 scale S * 0.4] } }
      finish { diffuse 0.8 }
    }
  }
#end

// Plants, scattered in a band on both sides of the track; the track itself stays clear.
#declare FlowerCols = array[6] { rgb <0.9, 0.08, 0.06>, rgb <1.0, 0.78, 0.08>, rgb <0.55, 0.12, 0.70>,
                                  rgb <1.0, 0.95, 0.92>, rgb <0.95, 0.35, 0.55>, rgb <0.98, 0.50, 0.05> }
#declare Dir = <cos(radians(-TrackYaw)), 0, sin(radians(-TrackYaw))>;
#declare Side = <-Dir.z, 0, Dir.x>;
#declare N = 0;
#while (N < 420)
  #local Along = -160 + rand(R) * 330;
  #local Off = (rand(R) < 0.5 ? -1 : 1) * (9.5 + pow(rand(R), 0.7) * 90);
  #local P = Dir * Along + Side * Off + y * -1.6;
  #local Kind = rand(R);
  #local Sz = 2.6 + rand(R) * 4;
  // keep the view onto the wheels open
  #if (vlength(P - <-14, -1.6, -44>) < 30) #local Kind = 2; #end
  #if (Kind > 1)
  #elseif (Kind < 0.55)
    Shrub(P, Sz, Leaf, FlowerCols[int(rand(R) * 6)], int(12 + rand(R) * 40))
  #elseif (Kind < 0.75)
    Shrub(P, Sz * 1.2, LeafDark, FlowerCols[3], 0)
  #elseif (Kind < 0.85)
    Conifer(P, 8 + rand(R) * 14)
  #else
    Stone(P, 1.5 + rand(R) * 3.5)
  #end
  #declare N = N + 1;
#end

// the back of the garden: an uneven hedge and taller trees beyond it
#declare H2 = 0;
#while (H2 < 110)
  #local Hx = -320 + rand(R) * 640;
  #if (rand(R) < 0.5)
    Shrub(<Hx, -2, 170 + rand(R) * 70>, 14 + rand(R) * 16, LeafDark, FlowerCols[3], 0)
  #else
    Shrub(<Hx, -2, 170 + rand(R) * 70>, 14 + rand(R) * 16, Leaf, FlowerCols[3], 0)
  #end
  #declare H2 = H2 + 1;
#end
#declare H2 = 0;
#while (H2 < 30)
  #local Hx = -400 + rand(R) * 800;
  #local Hh = 110 + rand(R) * 90;
  union {
    cylinder { <0, -2, 0>, <0, Hh * 0.5, 0>, 2.5 pigment { color rgb <0.20, 0.16, 0.12> } }
    Shrub(<0, Hh * 0.3, 0>, Hh * 0.42, LeafFar, FlowerCols[3], 0)
    translate <Hx * 1.5, 0, 420 + rand(R) * 200>
  }
  #declare H2 = H2 + 1;
#end
// a few young plants right in front of the lens, thrown out of focus
Shrub(<-25, -2.6, -27>, 2.8, Leaf, FlowerCols[1], 26)
Shrub(<-15, -2.6, -33>, 2.2, Leaf, FlowerCols[0], 20)
Shrub(<6, -2.6, -35>, 2.0, Leaf, FlowerCols[2], 16)

// Smoke: a chain of puffs, each its own media, all inside ONE container. Separate
// containers would cut each ray into segments at every sphere wall, and the media
// sampling then draws faint arcs where the puffs overlap.
#declare Turb = density {
  spherical
  turbulence 0.75 octaves 4 lambda 2.6 omega 0.55
  density_map { [0 color rgb 0] [0.25 color rgb 0.1] [0.45 color rgb 0.9] [1 color rgb 1.3] }
}
// untroubled falloff, so each puff fades to nothing at its rim
#declare Falloff = density { spherical density_map { [0 color rgb 0] [0.35 color rgb 1] [1 color rgb 1] } }
#macro PuffMedia(P, Rad, Dens)
  // media strength is per world unit: a bigger puff gets a thinner one
  #ifdef (DepthPass)
    // in the depth pass the smoke hides what is behind it, so it is blurred for its own
    // distance (near the engine), not for the sky's
    media {
      absorption color rgb 3.0 * Dens / Rad
      method 3 intervals 1 samples 3
      density { Turb scale Rad translate P }
      density { Falloff scale Rad translate P }
    }
  #else
    media {
      // self-lit steam: emission stands in for sunlit scattering at a fraction of the
      // cost; brighter on top, so the lower side of each puff reads as shade
      emission color rgb <0.40, 0.40, 0.39> * Dens / Rad
      absorption color rgb <1.1, 1.1, 1.07> * Dens / Rad
      method 3 intervals 1 samples 3
      density { Turb scale Rad translate P }
      density { Falloff scale Rad translate P }
      density {
        function { min(1, max(0, (y + 1) * 0.5)) }
        warp { turbulence 0.4 }
        density_map { [0 color rgb 0.45] [0.55 color rgb 0.75] [1 color rgb 1.15] }
        scale Rad translate P
      }
    }
  #end
#end
#declare ChimneyTop = vrotate(<12.2, 16.3, 0>, y * TrackYaw);
#declare BackDir = vrotate(<-1, 0, 0>, y * TrackYaw);
#declare NPuff = 18;
#declare PuffP = array[NPuff];
#declare PuffR = array[NPuff];
#declare Lo = ChimneyTop;
#declare Hi = ChimneyTop;
#declare K = 0;
#while (K < NPuff)
  #local T = K / (NPuff - 1);
  #declare PuffP[K] = ChimneyTop + y * (1.5 + 17 * T + 6 * sqrt(T)) + BackDir * (52 * T * T + 8 * T) + <1.5 * (rand(R) - 0.5), 1.5 * (rand(R) - 0.5), 2 * (rand(R) - 0.5)>;
  #declare PuffR[K] = 1.8 + 7.5 * T;
  #declare Lo = <min(Lo.x, PuffP[K].x - PuffR[K]), min(Lo.y, PuffP[K].y - PuffR[K]), min(Lo.z, PuffP[K].z - PuffR[K])>;
  #declare Hi = <max(Hi.x, PuffP[K].x + PuffR[K]), max(Hi.y, PuffP[K].y + PuffR[K]), max(Hi.z, PuffP[K].z + PuffR[K])>;
  #declare K = K + 1;
#end
box { Lo - 0.5, Hi + 0.5
  hollow
  pigment { color rgbt 1 }
  interior {
    #declare K = 0;
    #while (K < NPuff)
      PuffMedia(PuffP[K], PuffR[K], 3.4 / (1 + 3.5 * K / (NPuff - 1)))
      #declare K = K + 1;
    #end
  }
}
